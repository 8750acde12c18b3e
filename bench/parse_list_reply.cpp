// Reading a large list reply of the court's service (the chart of accounts of a first
// run), side by side with pugixml alone loading the same bytes: the reader should take at
// most twice pugixml's time and hold at most four times the reply's size at its peak.
//
//     build/bench/parse_list_reply [megabytes, default 50]

#include <sys/wait.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "webservice/soap_envelope.h"
#include "webservice/wire_responses.h"

namespace {

std::string ChartReply(std::size_t bytes, std::size_t& entries) {
    std::string reply =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<S:Body><ns2:relacaoPlanoContaResponse xmlns:ns2=\"urn:analisador-v1\">";
    const std::string tail = "</ns2:relacaoPlanoContaResponse></S:Body></S:Envelope>";
    reply.reserve(bytes + 1024);
    entries = 0;
    while (reply.size() + tail.size() < bytes) {
        const std::string n = std::to_string(100000000 + entries);
        reply += "<listaPlanoConta><conta>" + n.substr(0, 1) + "." + n.substr(1, 1) + "." + n.substr(2, 1) + "." +
                 n.substr(3, 1) + "." + n.substr(4, 1) + "." + n.substr(5, 2) + "." + n.substr(7, 2) +
                 "</conta><titulo>CONTA GERADA Nº " + n +
                 " – DEPÓSITOS E APLICAÇÕES</titulo><funcao>Registra os valores da conta " + n +
                 ".</funcao><sinal>1</sinal><pcaspFederacao>1</pcaspFederacao><superavit>P</superavit>"
                 "<contaCorrente>FR</contaCorrente><entidadeUtiliza>T</entidadeUtiliza><escritura>S</escritura>"
                 "<fundamento>Lei 4.320/1964</fundamento><rpps>N</rpps><tamanho>9</tamanho><contaSemMascara>" +
                 n + "</contaSemMascara><dataAtualizacao>2025-01-02</dataAtualizacao><ativo>S</ativo></listaPlanoConta>";
        ++entries;
    }
    return reply + tail;
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    }
    return 0;
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Measure {
    double seconds;
    long peakKilobytes;  // above what was resident before the work began
};

// Runs the work in a child process, whose peak memory then belongs to the work alone; the
// work returns the seconds of the part that is timed.
Measure InChild(const std::function<double()>& work) {
    int channel[2];
    if (pipe(channel) != 0) std::exit(2);
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak (VmHWM) from now
        const long before = StatusKilobytes("VmRSS:");
        const double seconds = work();
        Measure measure{seconds, StatusKilobytes("VmHWM:") - before};
        if (write(channel[1], &measure, sizeof measure) != sizeof measure) _exit(3);
        _exit(0);
    }
    Measure measure{};
    if (read(channel[0], &measure, sizeof measure) != sizeof measure) std::exit(4);
    waitpid(child, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    return measure;
}

Measure Best(const std::function<double()>& work) {
    Measure best{1e9, 0};
    for (int run = 0; run < 3; ++run) {
        const Measure m = InChild(work);
        if (m.seconds < best.seconds) best.seconds = m.seconds;
        if (m.peakKilobytes > best.peakKilobytes) best.peakKilobytes = m.peakKilobytes;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    std::size_t entries = 0;
    const std::string reply = ChartReply(megabytes << 20, entries);
    const double reply_mb = reply.size() / 1048576.0;

    const Measure pugixml = Best([&] {
        const auto start = std::chrono::steady_clock::now();
        pugi::xml_document document;
        if (!document.load_buffer(reply.data(), reply.size())) std::exit(5);
        return Seconds(start);
    });
    std::size_t read = 0;
    const Measure ours = Best([&] {
        // The HTTP layer hands its body over: the copy here is not timed, but its memory counts.
        std::string body = reply;
        const auto start = std::chrono::steady_clock::now();
        read = webservice::ReadReply<webservice::relacaoPlanoContaResponse>(std::move(body))->Count();
        const double seconds = Seconds(start);
        if (read != entries) std::exit(6);
        return seconds;
    });

    std::printf("reply: %.1f MB, %zu chart-of-accounts entries\n", reply_mb, entries);
    std::printf("pugixml alone:   %7.3f s  peak +%7.1f MB\n", pugixml.seconds, pugixml.peakKilobytes / 1024.0);
    std::printf("reply reader:    %7.3f s  peak +%7.1f MB (includes the copy of the body it owns)\n", ours.seconds,
                ours.peakKilobytes / 1024.0);
    const double time_ratio = ours.seconds / pugixml.seconds;
    const double memory_ratio = ours.peakKilobytes / 1024.0 / reply_mb;
    std::printf("time: %.2fx pugixml (target <= 2)   peak memory: %.2fx the reply (target <= 4)\n", time_ratio,
                memory_ratio);
    return time_ratio <= 2.0 && memory_ratio <= 4.0 ? 0 : 1;
}
