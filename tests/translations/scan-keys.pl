#!/usr/bin/perl
# Writes the list of every localised key with its English text, as the
# sources declare them, to OUTPUT: scan-keys.pl SOURCE_DIR OUTPUT
use strict;
use warnings;
use File::Find;
use JSON::PP;
use Encode ();

my ($root, $output) = @ARGV;
my @files;
find(sub { push @files, $File::Find::name if /\.(?:cpp|h)$/ && -f },
     grep { -d } map { "$root/$_" } qw(platform model app windows));

my $lit = qr/"(?:[^"\\]|\\.)*"/;
sub unescape {
    my ($t) = @_;
    $t = substr($t, 1, -1);
    my %s = (n => "\n", r => "\r", t => "\t", '\\' => '\\', '"' => '"', "'" => "'");
    $t =~ s/\\(.)/$s{$1}/g;
    return $t;
}

my %maker;
my %keys;
for my $file (sort @files) {
    open(my $in, '<:raw', $file) or die "$file: $!\n";
    my $text = do { local $/; <$in> };
    close($in);
    $text = Encode::decode('UTF-8', $text);
    $text =~ s{^\s*//.*\n}{}mg;
    next if $file =~ /LocalisedConstant\.h$/;
    while ($text =~ /inline constexpr QLatin1String (\w+)\(($lit)\)/g) { $maker{$1} = unescape($2); }
    while ($text =~ /ARVELO_LOCALISED\(\s*(\w+)\s*,\s*(\w+)\s*,\s*($lit)\s*\)/g) { $keys{"$1.$2"} = unescape($3); }
    while ($text =~ /^ARVELO_BASE_TEXT\((\w+),\s*($lit)\)/mg) { $keys{"MyBaseWindow.$1"} = unescape($2); }
    while ($text =~ /Localised::text\(QStringLiteral\("([\w.]+)"\),\s*QStringLiteral\(($lit)\)/g) { $keys{$1} = unescape($2); }
    if ($file =~ /ArveloMainTexts\.cpp$/) {
        while ($text =~ /c\(Id::\w+,\s*"(\w+)",\s*(.*?)\),?\n\s*(?=c\(|\}\})/sg) {
            my ($name, $expr) = ($1, $2);
            my $english = '';
            while ($expr =~ /u\(($lit)\)|u\(Maker::(\w+)\.data\(\)\)|(webHost)/g) {
                $english .= defined $1 ? unescape($1) : defined $2 ? $maker{$2} : $maker{kWebHost};
            }
            $keys{"ArveloMain.$name"} = $english;
        }
    }
}
open(my $out, '>:raw', $output) or die "$output: $!\n";
print $out JSON::PP->new->utf8->canonical->indent->encode(\%keys);
close($out);
