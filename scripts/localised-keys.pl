#!/usr/bin/perl
# The list of every localised key with its English text, as the
# ARVELO_LOCALISED lines of the program's sources declare them.
#
#   localised-keys.pl SOURCE_DIR --write   rewrites resources/texts/en.json
#   localised-keys.pl SOURCE_DIR --check   says each key where the list and
#                                          the declarations differ; exit 1
#
# A declaration starts a line; its English text is a string literal, or
# adjacent literals and names of macros defined as one literal
# (#define NAME "text") somewhere in the sources.
use strict;
use warnings;
use File::Find;
use Encode ();
use JSON::PP;

my ($root, $mode) = @ARGV;
die "usage: $0 SOURCE_DIR --write|--check\n"
    unless defined $mode && ($mode eq '--write' || $mode eq '--check');
my $listPath = "$root/resources/texts/en.json";

my @files;
find(sub { push @files, $File::Find::name if /\.(?:cpp|h)$/ && -f },
     grep { -d } map { "$root/$_" } qw(platform model app windows));
@files = sort @files;

my $literal = qr/"(?:[^"\\\n]|\\.)*"/;
my %macros;
my @uses;
for my $file (@files) {
    open(my $in, '<:raw', $file) or die "$file: $!\n";
    my $source = do { local $/; <$in> };
    close($in);
    $source =~ s/\r\n/\n/g;
    while ($source =~ /^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+($literal)[ \t]*$/mg) {
        $macros{$1} = $2;
    }
    while ($source =~ /^[ \t]*ARVELO_LOCALISED\s*\(/mg) {
        my $start = $-[0];
        my $line = 1 + (substr($source, 0, $start) =~ tr/\n//);
        push @uses, [substr($file, length($root) + 1) . ":$line", $source, pos($source)];
    }
}

sub unescape {
    my ($text) = @_;
    my %simple = (n => "\n", r => "\r", t => "\t", '\\' => '\\', '"' => '"', "'" => "'", 0 => "\0");
    $text =~ s/\\(x[0-9A-Fa-f]{1,2}|.)/length($1) > 1 ? chr(hex(substr($1, 1))) : ($simple{$1} \/\/ die "unknown escape \\$1\n")/ge;
    return $text;
}

# Class, name and the English text's bytes of the declaration whose
# arguments start at offset; a message when it is no declaration.
sub declaration {
    my ($source, $offset) = @_;
    pos($source) = $offset;
    return (undef, undef, undef, 'no class and name') unless $source =~ /\G\s*(\w+)\s*,\s*(\w+)\s*,/gc;
    my ($class, $name) = ($1, $2);
    my $bytes = '';
    my $parts = 0;
    while ($source =~ /\G\s*(?:($literal)|(\w+))/gc) {
        my $part = defined $1 ? $1 : $macros{$2};
        return ($class, $name, undef, "$2 is no macro of one string literal") unless defined $part;
        $bytes .= unescape(substr($part, 1, -1));
        ++$parts;
    }
    return ($class, $name, undef, 'the English text is no string literal')
        unless $parts && $source =~ /\G\s*\)/gc;
    return ($class, $name, $bytes, undef);
}

my %declared;
my $faults = 0;
for my $use (@uses) {
    my ($where, $source, $offset) = @$use;
    my ($class, $name, $bytes, $fault) = declaration($source, $offset);
    if (defined $fault) {
        print "$where: ", (defined $class ? "$class.$name: " : ''), "$fault\n";
        ++$faults;
        next;
    }
    my $key = "$class.$name";
    if (exists $declared{$key}) {
        print "$where: $key declared twice\n";
        ++$faults;
        next;
    }
    my $text = eval { Encode::decode('UTF-8', $bytes, Encode::FB_CROAK()) };
    unless (defined $text) {
        print "$where: $key: the English text is not UTF-8\n";
        ++$faults;
        next;
    }
    $declared{$key} = $text;
}

my $json = JSON::PP->new->utf8->canonical->indent->indent_length(4)->space_after;
my $generated = $json->encode(\%declared);

if ($mode eq '--write') {
    exit 1 if $faults;
    mkdir "$root/resources/texts";
    open(my $out, '>:raw', $listPath) or die "$listPath: $!\n";
    print $out $generated;
    close($out) or die "$listPath: $!\n";
    printf "%d keys in %s\n", scalar(keys %declared), $listPath;
    exit 0;
}

open(my $in, '<:raw', $listPath) or die "$listPath: $!\n";
my $stored = do { local $/; <$in> };
close($in);
my $listed = eval { JSON::PP->new->utf8->decode($stored) };
unless (ref $listed eq 'HASH') {
    print "$listPath is not a JSON object\n";
    exit 1;
}
my $show = JSON::PP->new->utf8->allow_nonref;
for my $key (sort keys %declared) {
    if (!exists $listed->{$key}) {
        print "$key: declared but not in the list\n";
        ++$faults;
    } elsif ($listed->{$key} ne $declared{$key}) {
        printf "%s: the list says %s, the declaration %s\n", $key, $show->encode($listed->{$key}),
            $show->encode($declared{$key});
        ++$faults;
    }
}
for my $key (sort keys %$listed) {
    next if exists $declared{$key};
    print "$key: in the list but declared nowhere\n";
    ++$faults;
}
if (!$faults && $stored ne $generated) {
    print "$listPath holds the right keys but not in the generated form\n";
    ++$faults;
}
if ($faults) {
    print "Run scripts/update-key-list.sh after a declaration changes.\n";
    exit 1;
}
printf "%d keys agree\n", scalar(keys %declared);
exit 0;
