// timing-hls: test audio for the media tests and for trying the commentary player by hand.
//   timing-hls tone --seconds 30 --format mp3 OUT.mp3
//   timing-hls segment IN.mp3 --out FOLDER [--segment-seconds 4] [--live] [--name stream]
#include "tools/hls/HlsWriter.h"
#include "tools/hls/ToneEncoder.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

// CLI11 writes the parsed values into these locals through references, so they must live until
// parsing is done, and options not given keep the defaults set here.
int main(int argc, char** argv) {
    CLI::App app{"Writes test audio and HLS playlists"};
    // Exactly one subcommand is needed, which is why the plain else below can only mean segment.
    app.require_subcommand(1);

    double seconds = 10;
    std::string format = "mp3";
    std::string toneFile;
    auto* tone = app.add_subcommand("tone", "Encode a 440 Hz tone");
    tone->add_option("--seconds", seconds, "Length")->check(CLI::Range(0.1, 3600.0));
    // The accepted names must match the keys of the formats map below, or at() would throw for a
    // name that passed this check.
    tone->add_option("--format", format, "mp3, ogg or wav")->check(CLI::IsMember({"mp3", "ogg", "wav"}));
    tone->add_option("file", toneFile, "Output file")->required();

    std::string input, folder;
    Hls::HlsOptions options;
    auto* segment = app.add_subcommand("segment", "Cut an MP3 into an HLS playlist");
    segment->add_option("input", input, "MP3 file")->required()->check(CLI::ExistingFile);
    segment->add_option("--out", folder, "Output folder")->required();
    // The range keeps the segment length positive; WriteHls itself does not check it.
    segment->add_option("--segment-seconds", options.segmentSeconds, "Segment length")
        ->check(CLI::Range(0.5, 60.0));
    segment->add_flag("--live", options.live, "Leave the playlist open (no end marker)");
    segment->add_option("--name", options.name, "Playlist and segment name");

    // Returns from main on a parse error or a help request, so the code below runs only with
    // checked options.
    CLI11_PARSE(app, argc, argv);
    try {
        // A subcommand converts to true when it was given on the command line.
        if (*tone) {
            static const std::map<std::string, Hls::AudioFormat> formats{{"mp3", Hls::AudioFormat::Mp3},
                                                                         {"ogg", Hls::AudioFormat::Ogg},
                                                                         {"wav", Hls::AudioFormat::Wav}};
            Hls::EncodeTone(seconds, formats.at(format), toneFile);
        } else {
            // Binary mode keeps the bytes unchanged on platforms that translate line ends; the
            // frame offsets depend on that.
            std::ifstream in(input, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // WriteHls gets a view of a temporary string, which lives until the end of this
            // statement. The result owns its path, so nothing refers to the string afterwards.
            const auto result = Hls::WriteHls(bytes.str(), folder, options);
            std::cout << result.playlist.string() << ": " << result.segments << " segments, "
                      << result.seconds << " s\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "timing-hls: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
