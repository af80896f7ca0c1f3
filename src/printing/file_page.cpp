/*
 * Stores a report's lines in a text file under page and line keys, and finds them again by reading
 * forward. To write, CriaArquivo comes first, GravaLinha adds keyed lines and page markers,
 * entregar passes the gathered bytes on in blocks, and Fecha ends the last page. To read,
 * AbreLeitura comes first, then LePagina finds the start marker and takes the lines through
 * LeLinha and ProcuraLinha. Both directions share ultimaPagina_ and ultimaLinha_: the last line
 * written, or the place the reading has reached. escrita_ tells which direction is active, and
 * each direction's methods do nothing in the other.
 */
#include "printing/file_page.h"

#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <charconv>

namespace {

// ExtraiPagina cuts the page number out by the lengths of these two texts without %1 (9 and 12
// characters), so a change here must be made there too.
const QString kFim = QStringLiteral("[Pag%1 FIM]");
const QString kInicio = QStringLiteral("[Pag%1 INICIO]");

// printf-style key with one or two integers ("%d").
QString formatar(const QString& formato, int a, int b, bool comLinha)
{
    QString r = formato;
    const qsizetype i = r.indexOf(QLatin1String("%d"));
    if (i < 0)
        return r;
    r.replace(i, 2, QString::number(a));
    if (comLinha) {
        // The search starts at the number just put in, so "[Pag%d,Lin%d]=" with 2 and 5 becomes
        // "[Pag2,Lin5]=".
        const qsizetype j = r.indexOf(QLatin1String("%d"), i);
        if (j >= 0)
            r.replace(j, 2, QString::number(b));
    }
    return r;
}

}  // namespace

TFilePage::TFilePage()
    : nome_(plataforma::pastaPrograma() + QStringLiteral("filepage1.txt"))
{
}

TFilePage::~TFilePage()
{
    // A file still being written gets its last end marker and its gathered lines through Fecha.
    if (!indisponivel_ && arquivo_ && arquivo_->isOpen()) {
        if (escrita_)
            Fecha();
        else
            arquivo_->close();
    }
}

void TFilePage::DefineNomeArquivo(const QString& Arquivo)
{
    nome_ = Arquivo;
}

void TFilePage::DefineIndisponivel(bool Flag)
{
    indisponivel_ = Flag;
}

bool TFilePage::CriaArquivo()
{
    // Must run before the old file is dropped: entregar empties pendente_ even with no file to
    // take it, so later the lines would be lost.
    entregar(true);
    indisponivel_ = false;
    arquivo_.reset();
    if (QFile::exists(nome_))
        QFile::remove(nome_);
    arquivo_ = std::make_unique<QFile>(nome_);
    ultimaPagina_ = 0;
    ultimaLinha_ = 0;
    escrita_ = true;
    if (!arquivo_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        arquivo_.reset();
        indisponivel_ = true;
        return false;
    }
    return true;
}

bool TFilePage::AbreLeitura()
{
    // Runs while escrita_ still describes the old file; once it is false, entregar would discard
    // the gathered lines. The last page's end marker comes only from Fecha, so a file just written
    // should be closed before this.
    entregar(true);
    indisponivel_ = false;
    arquivo_ = std::make_unique<QFile>(nome_);
    escrita_ = false;
    ultimaPagina_ = 0;
    ultimaLinha_ = 0;
    if (!arquivo_->open(QIODevice::ReadOnly)) {
        arquivo_.reset();
        indisponivel_ = true;
        return false;
    }
    return true;
}

void TFilePage::escrever(const QString& linha)
{
    if (!arquivo_ || !escrita_)
        return;
    plataforma::win1252::acrescentarComPerda(pendente_, linha);
    pendente_.append("\r\n");
    entregar(false);
}

// Written for every line of a report, so put together without intermediate
// texts.
void TFilePage::escreverLinha(int pagina, int linha, const QString& texto)
{
    if (!arquivo_ || !escrita_)
        return;
    // The longest key takes 32 characters: 10 of fixed text and two numbers of up to 11 with their
    // sign. No terminator is written; the length is fim - chave.
    char chave[48];
    char* fim = chave;
    const auto acrescentar = [&fim](const char* texto) {
        while (*texto)
            *fim++ = *texto++;
    };
    acrescentar("[Pag");
    fim = std::to_chars(fim, chave + sizeof chave, pagina).ptr;
    acrescentar(",Lin");
    fim = std::to_chars(fim, chave + sizeof chave, linha).ptr;
    acrescentar("]=");
    pendente_.append(chave, fim - chave);
    plataforma::win1252::acrescentarComPerda(pendente_, texto);
    pendente_.append('\r');
    pendente_.append('\n');
    entregar(false);
}

// Lines go to the file in blocks; Tudo: whatever is gathered.
void TFilePage::entregar(bool tudo)
{
    if (pendente_.isEmpty() || (!tudo && pendente_.size() < kBloco))
        return;
    if (arquivo_ && arquivo_->isOpen() && escrita_)
        arquivo_->write(pendente_);
    pendente_.resize(0);
}

void TFilePage::GravaLinha(int Pagina, int Linha, const QString& Texto)
{
    if (indisponivel_)
        return;
    if (Pagina <= 1 && Linha <= 1) {
        ultimaPagina_ = 0;
        ultimaLinha_ = 0;
    }
    // A change of page closes the one before. Lines (1,1) and (2,1) give [Pag1 INICIO],
    // [Pag1,Lin1]=, [Pag1 FIM], [Pag2 INICIO], [Pag2,Lin1]=.
    if (Pagina != ultimaPagina_ && ultimaPagina_ > 0)
        escrever(kFim.arg(ultimaPagina_));
    if (Linha == 1)
        escrever(kInicio.arg(Pagina));
    escreverLinha(Pagina, Linha, Texto);
    ultimaPagina_ = Pagina;
    ultimaLinha_ = Linha;
}

void TFilePage::GravaFimPagina()
{
    if (indisponivel_)
        return;
    // A file with no page written gets no end marker.
    if (ultimaPagina_ > 0)
        escrever(kFim.arg(ultimaPagina_));
    ++ultimaLinha_;
}

void TFilePage::Fecha()
{
    if (indisponivel_ || !arquivo_ || !arquivo_->isOpen())
        return;
    if (escrita_) {
        // The marker goes through pendente_ too, so it must come before entregar, and both before
        // the close. A second call returns above, the file being closed.
        GravaFimPagina();
        entregar(true);
        arquivo_->flush();
    }
    arquivo_->close();
}

void TFilePage::ApagaArquivo()
{
    // Dropped first, so that lines of the deleted report cannot reach a file created later. The
    // file is closed before its removal because Windows refuses to delete an open one.
    pendente_.resize(0);
    if (arquivo_ && arquivo_->isOpen())
        arquivo_->close();
    arquivo_.reset();
    QFile::remove(nome_);
}

bool TFilePage::lerLinha(QString& linha)
{
    if (!arquivo_ || !arquivo_->isOpen() || escrita_ || arquivo_->atEnd())
        return false;
    QByteArray bytes = arquivo_->readLine();
    // LF goes first, since only then is CR the last byte.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    linha = plataforma::win1252::decodificar(bytes);
    return true;
}

void TFilePage::rebobinar()
{
    // Moves the file only; the callers set ultimaPagina_ and ultimaLinha_ to match.
    if (arquivo_ && arquivo_->isOpen() && !escrita_)
        arquivo_->seek(0);
}

int TFilePage::ProcuraLinha(int Pagina, int& Linha, const QString& Formato, QString& Texto)
{
    Texto.clear();
    if (indisponivel_ || !arquivo_ || escrita_)
        return 3;
    // The file is read forward, so only an earlier place needs a rewind. Pages asked for in rising
    // order are thus found in one pass. Asking again for the line just read does not rewind: the
    // search goes on after it.
    if (Pagina < ultimaPagina_ || (Pagina == ultimaPagina_ && Linha < ultimaLinha_)) {
        rebobinar();
        ultimaPagina_ = 0;
        ultimaLinha_ = 0;
    }
    const QString chave = formatar(Formato, Pagina, Linha, Linha > 0);
    const QString fim = kFim.arg(Pagina);
    int paginaLida = ultimaPagina_;
    int linhaLida = ultimaLinha_;
    QString linha;
    while (lerLinha(linha)) {
        // Tested before the end of the file, so that a wanted line standing last is still found.
        if (linha.startsWith(chave)) {
            Texto = linha.mid(chave.size());
            ultimaPagina_ = Pagina;
            ultimaLinha_ = Linha;
            return 0;
        }
        // Both leave their number alone when the text has none, so paginaLida and linhaLida keep
        // the last values seen.
        ExtraiPagina(linha, paginaLida);
        const bool temLinha = ExtraiLinha(linha, linhaLida);
        if (paginaLida > Pagina) {
            rebobinar();
            ultimaPagina_ = paginaLida;
            ultimaLinha_ = 0;
            Linha = 0;
            return 2;
        }
        if (arquivo_->atEnd()) {
            rebobinar();
            ultimaPagina_ = 0;
            ultimaLinha_ = 0;
            Linha = 0;
            return paginaLida == Pagina ? 3 : 1;
        }
        if (linha == fim) {
            const bool passou = Linha > linhaLida;
            ultimaPagina_ = Pagina + 1;
            ultimaLinha_ = 0;
            Linha = 0;
            return passou ? 2 : 1;
        }
        // A line of the wanted page after the wanted one: that line was never
        // written, the next one takes its place.
        if (temLinha && Linha > 0 && paginaLida == Pagina && linhaLida > Linha) {
            const qsizetype igual = linha.indexOf(QLatin1String("]="));
            Texto = igual >= 0 ? linha.mid(igual + 2) : QString();
            Linha = linhaLida;
            ultimaPagina_ = Pagina;
            ultimaLinha_ = linhaLida;
            return 0;
        }
        ultimaPagina_ = paginaLida;
        ultimaLinha_ = linhaLida;
    }
    // Nothing left to read.
    const bool daPagina = ultimaPagina_ == Pagina;
    rebobinar();
    ultimaPagina_ = 0;
    ultimaLinha_ = 0;
    Linha = 0;
    return daPagina ? 3 : 1;
}

int TFilePage::LeLinha(int Pagina, int& Linha, QString& Texto)
{
    return ProcuraLinha(Pagina, Linha, QStringLiteral("[Pag%d,Lin%d]="), Texto);
}

bool TFilePage::LePagina(int Pagina, QString& Texto)
{
    Texto.clear();
    if (indisponivel_)
        return false;
    int zero = 0;
    QString lida;
    if (ProcuraLinha(Pagina, zero, QStringLiteral("[Pag%d INICIO]"), lida) != 0)
        return false;
    int numero = 1;
    // Each round either finds a line or moves past one; the bound only guards
    // against a file that keeps sending the search back.
    for (int voltas = 0; voltas < 1000000; ++voltas) {
        int linha = numero;
        const int r = LeLinha(Pagina, linha, lida);
        if (r == 0) {
            Texto += lida + QStringLiteral("\r\n");
            numero = linha + 1;
        } else if (r == 1) {
            if (ultimaPagina_ == 0 && ultimaLinha_ == 0)
                break;  // the end of the file was reached
            ++numero;
        } else {
            break;
        }
    }
    return true;
}

int TFilePage::QuantidadePaginas()
{
    if (indisponivel_ || !arquivo_ || escrita_)
        return 0;
    // Reads the whole file, as the page count is the number in its last line: "[Pag7 FIM]" gives
    // 7. The reading position is lost, so the next search starts from the top.
    rebobinar();
    QString linha;
    QString ultima;
    int lidas = 0;
    while (lerLinha(linha)) {
        ultima = linha;
        ++lidas;
    }
    int pagina = 0;
    const int resultado = ExtraiPagina(ultima, pagina) ? pagina : lidas + 1;
    rebobinar();
    ultimaPagina_ = 0;
    ultimaLinha_ = 0;
    return resultado;
}

bool TFilePage::ExtraiPagina(const QString& LinhaArquivo, int& Pagina)
{
    QString linha = LinhaArquivo;
    if (linha.endsWith(QLatin1Char('\n')))
        linha.chop(1);
    if (linha.endsWith(QLatin1Char('\r')))
        linha.chop(1);
    if (linha.isEmpty())
        return false;
    const qsizetype pag = linha.indexOf(QLatin1String("Pag"));
    if (pag < 0)
        return false;
    QString digitos;
    const qsizetype lin = linha.indexOf(QLatin1String(",Lin"));
    // The line key is tried first, so a report text containing "INICIO" or "FIM" is not taken for
    // a marker. In "[Pag3,Lin10]=" the digits lie between positions 4 and 5.
    if (lin > pag) {
        digitos = linha.mid(pag + 3, lin - pag - 3);
    } else if (linha.contains(QLatin1String("INICIO"))) {
        // The marker has 12 characters besides the digits: "[Pag12 INICIO]" has 14, which leaves
        // 2.
        digitos = linha.mid(pag + 3, linha.size() - 12);
    } else if (linha.contains(QLatin1String("FIM"))) {
        digitos = linha.mid(pag + 3, linha.size() - 9);
    } else {
        return false;
    }
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (!ok)
        return false;
    Pagina = n;
    return true;
}

bool TFilePage::ExtraiLinha(const QString& LinhaArquivo, int& Numero)
{
    const qsizetype lin = LinhaArquivo.indexOf(QLatin1String(",Lin"));
    if (lin < 0)
        return false;
    const qsizetype fecha = LinhaArquivo.indexOf(QLatin1Char(']'), lin);
    if (fecha < 0)
        return false;
    bool ok = false;
    // In "[Pag3,Lin10]=" lin is 5 and fecha is 11, so 2 characters are taken from position 9.
    const int n = LinhaArquivo.mid(lin + 4, fecha - lin - 4).toInt(&ok);
    if (!ok)
        return false;
    Numero = n;
    return true;
}
