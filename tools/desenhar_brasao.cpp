// Draws the emblem the analysis logs show at their top left: a shield with the state's
// initials, 50 x 60 pixels, as a JPEG. The picture is kept in the sources
// (src/shell/program/BrasaoQV.JPG); run this only to draw it again:
//
//   build/tools/desenhar_brasao src/shell/program/BrasaoQV.JPG

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Drawn four times larger, then reduced, so that the small picture has smooth edges.
constexpr int kEscala = 4;
constexpr int kLargura = 50;
constexpr int kAltura = 60;

QPainterPath Escudo(qreal largura, qreal altura, qreal margem) {
    const qreal esquerda = margem, direita = largura - margem, topo = margem, base = altura - margem;
    const qreal meio = largura / 2;
    const qreal ombro = topo + (base - topo) * 0.5;
    QPainterPath escudo;
    escudo.moveTo(esquerda, topo);
    escudo.lineTo(direita, topo);
    escudo.lineTo(direita, ombro);
    escudo.cubicTo(direita, base - (base - ombro) * 0.35, meio + (direita - meio) * 0.45, base - 6, meio, base);
    escudo.cubicTo(meio - (meio - esquerda) * 0.45, base - 6, esquerda, base - (base - ombro) * 0.35, esquerda, ombro);
    escudo.closeSubpath();
    return escudo;
}

QImage Brasao() {
    const int largura = kLargura * kEscala, altura = kAltura * kEscala;
    QImage grande(largura, altura, QImage::Format_RGB32);
    grande.fill(Qt::white);
    QPainter pintor(&grande);
    pintor.setRenderHint(QPainter::Antialiasing);

    const QColor azul(0x1f, 0x4e, 0x8c), ouro(0xc9, 0xa2, 0x27);
    const QPainterPath escudo = Escudo(largura, altura, 10);
    pintor.fillPath(escudo, azul);
    // A band of gold across the lower part, inside the shield.
    pintor.save();
    pintor.setClipPath(escudo);
    pintor.fillRect(QRectF(0, altura * 0.62, largura, altura * 0.07), ouro);
    pintor.restore();
    pintor.setPen(QPen(ouro, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPath(escudo);

    QFont letras(QStringLiteral("DejaVu Serif"));
    letras.setBold(true);
    letras.setPixelSize(static_cast<int>(altura * 0.30));
    pintor.setFont(letras);
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(0, altura * 0.16, largura, altura * 0.42), Qt::AlignCenter, QStringLiteral("QV"));
    pintor.end();

    return grande.scaled(kLargura, kAltura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    // No screen is needed to draw.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <arquivo.JPG>\n", argv[0]);
        return 2;
    }
    if (!Brasao().save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
