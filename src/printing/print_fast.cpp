/*
 * Builds a text report from pieces placed at columns and sends it, line by line, to a device, a
 * file or a spool, while keeping a page file for reprints and the plain text for a preview or
 * Windows printing. IniciaImpressao picks the output and resets the counters, ImprimeTexto adds
 * pieces and triggers headers and page breaks, and FinalizaImpressao closes the output and
 * delivers it. A reprint is started the same way with Reimpressao set, and ReimprimeArquivo then
 * feeds the stored pages. The running report lives in one shared Estado, so starting a second one
 * gives up the first.
 */
#include "printing/print_fast.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/arquivo_exclusivo.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_impressao.h"
#include "platform/pasta_programa.h"
#include "printing/destino_saida.h"
#include "printing/file_page.h"
#include "printing/impressao_paginada.h"
#include "printing/janela_preview.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

const QString kImpressoraNaoPronta = QStringLiteral("Impressora sendo utilizada ou não pronta.");
const QString kSemArquivoPaginas = QStringLiteral(
    "Atenção !!! Não conseguiu criar o arquivo que permite a seleção das páginas a serem impressas. ");
const QString kSemLeituraPaginas = QStringLiteral(
    "Atenção !!! Não conseguiu abrir o arquivo que permite a seleção das páginas a serem impressas. ");
const QString kPastaInvalida = QStringLiteral(
    "Atenção!!! O sistema está tentando criar os arquivos utilizados pela impressora em um Diretório Inválido !"
    "\rVerifique se a pasta \"/Gelmarin/Tmp/\" existe em sua unidade local.");

// The state of the report in progress, one for the whole program.
struct Estado {
    QString portaSaida;
    QString arquivoTemporario;
    // The line being built, as plain text without printer codes; it goes to the page file and to
    // the collected text when the line ends.
    QString linhaAtual;
    int colunaAtual = 0;
    // True from the start of a report or a NovaPagina until a header has been printed. It tells
    // ImprimeCabecalho that the page is already fresh and needs no further form feed.
    bool inicioPagina = true;
    std::unique_ptr<QFile> saida;
    bool saidaTemporaria = false;  // the output is the temporary file
    bool spoolCups = false;        // ... which goes to a CUPS queue at the end
    // A device file gets each piece and code as it is sent (a printer acts
    // on a code at once); a file or a spool only needs the whole report.
    bool descargaPorPeca = false;
    // Resolved by IniciaImpressao only when the report goes neither to a window nor to a thermal
    // printer, and used again at the end to deliver the CUPS spool.
    TDestinoSaida destino;
    std::unique_ptr<TFilePage> arquivoPaginas;
    bool paginasCriadas = false;   // the page file was created by this report
    // The preview window: owned here from the start of a report until it is
    // shown; while shown it is owned by the routine showing it, so a report
    // that the window itself prints cannot free it. `janela` is the window the
    // engine talks to.
    std::unique_ptr<IJanelaPreview> preview;
    IJanelaPreview* janela = nullptr;
    bool coletaJanela = false;     // preview or Windows printing collects the text
    QStringList textoJanela;
    // The timer is a child of the engine and may go with it; the QPointer then turns null by
    // itself.
    QPointer<QTimer> timer;
    // The engine that started the last report. The destructor and RetornaConteudo compare it with
    // themselves to know whether the shared state is theirs.
    TPrintFast* motor = nullptr;
    // Device bytes not yet handed to the output: a device gets them after
    // every piece, a file or spool in blocks of kBlocoSaida.
    QByteArray pendente;
};

constexpr qsizetype kBlocoSaida = 64 * 1024;

Estado& estado()
{
    static Estado e;
    return e;
}

// Closes the output; false with the reason when its last bytes could not be
// written.
bool fecharSaida(QString* erro = nullptr)
{
    // The bytes still waiting in pendente must go out before the flush, or the end of the report
    // would be lost. The flush stands before "&& ok" so that it runs even after a failed write,
    // and the error text is read before close(), which clears it.
    Estado& e = estado();
    bool ok = true;
    if (e.saida) {
        if (e.saida->isOpen()) {
            ok = e.saida->write(e.pendente) == e.pendente.size();
            ok = e.saida->flush() && ok;
            if (!ok && erro)
                *erro = e.saida->errorString();
            e.saida->close();
        }
        e.saida.reset();
    }
    // Emptied even when no output was open, so that leftover bytes cannot begin the next report.
    e.pendente.resize(0);
    return ok;
}

void apagarTemporario()
{
    Estado& e = estado();
    // The path stays in the state after the file is gone, so the existence test is what makes a
    // repeated call harmless.
    if (!e.arquivoTemporario.isEmpty() && QFile::exists(e.arquivoTemporario))
        QFile::remove(e.arquivoTemporario);
}

QString espacos(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString juntarComFimDeLinha(const QStringList& linhas)
{
    QString texto;
    for (const QString& l : linhas)
        texto += l + QStringLiteral("\r\n");
    return texto;
}

void mostrarInformacaoComTitulo(const QString& texto, const QString& titulo)
{
    // With no presenter registered the message is silently dropped.
    if (IApresentadorMensagens* a = Registro<IApresentadorMensagens>::atual())
        a->Mostrar(TipoMensagem::Informacao, texto, titulo);
}

}  // namespace

TPrintWin::TPrintWin()
    : Font(QStringLiteral("Courier New"))
{
}

TPrintFast::TPrintFast(QObject* AOwner)
    : QObject(AOwner)
{
    InicializaPadroes();
}

TPrintFast::~TPrintFast()
{
    Estado& e = estado();
    // An engine that is not the one that started last leaves the shared state alone, so destroying
    // it does not disturb another engine's report.
    if (e.motor == this) {
        // A report left unfinished gives its output up; files of the engine's
        // own (the temporary output, a CUPS spool) go with it.
        fecharSaida();
        if (Preview || windows_->PrintForWindows || e.saidaTemporaria)
            apagarTemporario();
        e.saidaTemporaria = false;
        e.spoolCups = false;
        e.preview.reset();
        e.janela = nullptr;
        e.motor = nullptr;
    }
}

void TPrintFast::InicializaPadroes()
{
    OnBeforeNewPage = nullptr;
    PageHeader = true;
    headerData_ = std::make_unique<THeaderData>();
    windows_ = std::make_unique<TPrintWin>();
    PageNumber = headerData_->FirstPage;
    LineNumber = 0;
    PrinterName = pfEpson9pinos;
    Preview = false;
    ForcarGuardarConteudo = false;
    UtilizarFastReport = false;
    GerarRelatorioMemoria = false;
    QtLines = 60;
    LinesHeader = 0;
    LinesFooter = 0;
    PageWidth = 80;
    PrinterPort.clear();
    PrinterTermic = false;
    Paisagem = false;
    Zoom = 0;
    MargemSuperior = 0;
    TamFonteWin = 0;
    // With this default the page file has a name of its own, so IniciaImpressao leaves
    // ApagarArquivoPaginas false and the file stays for a later reprint. An empty name instead
    // leads to a page file named by the time, removed at the end.
    NomeArquivoPaginas = plataforma::pastaPrograma() + QStringLiteral("filepage1.txt");
    PaginasSelecionadas.clear();
    TodasPaginas = true;
    Reimpressao = false;
    ReimprimindoArquivo = false;
    ApagarArquivoPaginas = false;
    Conteudo.clear();
    InicializaTabelaCaracteres();
}

void TPrintFast::SetHeaderData(std::unique_ptr<THeaderData> Valor)
{
    // A null value is ignored, here and in SetWindows, because the rest of the class uses both
    // objects without testing them.
    if (Valor)
        headerData_ = std::move(Valor);
}

void TPrintFast::SetWindows(std::unique_ptr<TPrintWin> Valor)
{
    if (Valor)
        windows_ = std::move(Valor);
}

// ---- shared state ----

QString TPrintFast::PortaSaida() { return estado().portaSaida; }
QString TPrintFast::ArquivoTemporario() { return estado().arquivoTemporario; }
QString TPrintFast::LinhaAtual() { return estado().linhaAtual; }
int TPrintFast::ColunaAtual() { return estado().colunaAtual; }
bool TPrintFast::InicioPagina() { return estado().inicioPagina; }
TFilePage* TPrintFast::ArquivoPaginas() { return estado().arquivoPaginas.get(); }
IJanelaPreview* TPrintFast::PFPreview() { return estado().janela; }
QTimer* TPrintFast::TimerReimpressao() { return estado().timer.data(); }

// ---- starting ----

void TPrintFast::LeImpressoraPadrao()
{
    estado().portaSaida = destinoSaida::impressoraPadrao();
}

bool TPrintFast::IniciaImpressao()
{
    Estado& e = estado();
    // A report left unfinished gives its output up.
    fecharSaida();
    // The old window goes before the new one is made, and the raw pointer is cleared with it so
    // that it never points at a freed window.
    e.preview.reset();
    e.janela = nullptr;
    e.motor = this;
    e.spoolCups = false;
    e.saidaTemporaria = false;
    e.descargaPorPeca = false;

    // The port is copied into the shared state, so a default printer found for an empty
    // PrinterPort does not alter the property itself.
    e.portaSaida = PrinterPort;
    if (e.portaSaida.isEmpty())
        LeImpressoraPadrao();
    if (QtLines <= 0)
        QtLines = 60;

    // Both preview and Windows printing work from the collected text. They therefore send the
    // device bytes to a temporary file that is removed at the end.
    const bool janela = Preview || windows_->PrintForWindows;
    e.coletaJanela = janela;
    e.textoJanela.clear();
    if (Preview) {
        // With no factory registered there is no window, yet the report goes on and its text is
        // still collected.
        if (const auto& fabrica = Registro<janelaPreview::Fabrica>::atual())
            e.preview = fabrica(*this);
        e.janela = e.preview.get();
    }

    // The clock is read once, so the header shows the same date and time on all pages and the file
    // names below agree with each other.
    const QDateTime agora = relogio::agora();
    hora_ = agora.toString(QStringLiteral("hh:mm:ss"));
    data_ = agora.toString(QStringLiteral("dd/MM/yyyy"));

    // The page file is thrown away at the end only if nobody named it and this is not a reprint,
    // which needs the file it reads.
    ApagarArquivoPaginas = NomeArquivoPaginas.isEmpty() && !Reimpressao;

    QString pasta;
    QString nomeBase;
    const QString segundos = QLatin1Char('.') + agora.toString(QStringLiteral("ss"));
    if (NomeArquivoPaginas.isEmpty() || Reimpressao) {
        if (Reimpressao && !NomeArquivoPaginas.isEmpty())
            pasta = QFileInfo(NomeArquivoPaginas).absolutePath() + QLatin1Char('/');
        else
            pasta = plataforma::pastaPrograma() + QStringLiteral("Gelmarin/Tmp/");
        // On 7 March at 14:05:09 the base is "07031405" and the suffix ".09". A reprint of a named
        // file also takes this base, but in that file's folder.
        nomeBase = agora.toString(QStringLiteral("ddMMhhmm"));
    } else {
        const QFileInfo info(NomeArquivoPaginas);
        pasta = info.absolutePath() + QLatin1Char('/');
        // A named page file lends its base to the temporary output: "filepage1.txt" at second 09
        // gives "filepage1.09" in the same folder.
        nomeBase = info.completeBaseName();
    }
    e.arquivoTemporario = pasta + nomeBase + segundos;

    // A report kept in memory opens no output, so e.saida stays null and the writing routines skip
    // the device.
    if (!GerarRelatorioMemoria) {
        if (!QDir().mkpath(pasta))
            TMessageUtil::MostrarInformacao(kPastaInvalida);
        // The spool file, and the page file named after it, are this run's
        // alone: another run in the same minute (another session on the same
        // program folder) gets names of its own.
        QStringList reservados{segundos};
        // The .txt name is reserved only when the page file will be named after the spool file;
        // with a given name that file is reused instead.
        if (NomeArquivoPaginas.isEmpty() && !Reimpressao)
            reservados << QStringLiteral(".txt");
        const QString reservado = arquivoExclusivo::reservar(pasta, nomeBase, reservados);
        // If nothing could be reserved, the plain name built above stands.
        if (!reservado.isEmpty())
            e.arquivoTemporario = reservado + segundos;

        QString alvo;
        QIODevice::OpenMode modo = QIODevice::WriteOnly;
        if (janela || PrinterTermic) {
            alvo = e.arquivoTemporario;
            e.saidaTemporaria = true;
            modo |= QIODevice::Truncate;
        } else {
            e.destino = destinoSaida::resolver(e.portaSaida);
            if (e.destino.tipo == TDestinoSaida::FilaCups) {
                alvo = e.arquivoTemporario;
                e.saidaTemporaria = true;
                e.spoolCups = true;
                modo |= QIODevice::Truncate;
            } else {
                alvo = e.destino.alvo;
                if (e.destino.tipo == TDestinoSaida::Arquivo)
                    modo |= QIODevice::Truncate;
                // Only a device is served piece by piece; files and spools wait in pendente for a
                // full block or the closing.
                e.descargaPorPeca = e.destino.tipo == TDestinoSaida::Dispositivo;
                QFile::remove(e.arquivoTemporario);  // reserved, not needed: the report goes straight out
            }
        }
        e.saida = std::make_unique<QFile>(alvo);
        if (!e.saida->open(modo)) {
            // A failed opening undoes what was set up: the reserved files, the output and its
            // flags, and the window. The caller gets false after the warning and must not print.
            if (e.saidaTemporaria)
                QFile::remove(e.arquivoTemporario);
            if (NomeArquivoPaginas.isEmpty() && !Reimpressao)
                QFile::remove(pasta + QFileInfo(e.arquivoTemporario).completeBaseName() + QStringLiteral(".txt"));
            e.saida.reset();
            e.saidaTemporaria = false;
            e.spoolCups = false;
            e.preview.reset();
            e.janela = nullptr;
            TMessageUtil::MostrarAlerta(kImpressoraNaoPronta);
            return false;
        }
    }

    e.linhaAtual.clear();
    Conteudo.clear();
    e.colunaAtual = 0;
    pCol_ = 0;
    PageNumber = headerData_->FirstPage;
    LineNumber = 0;
    e.inicioPagina = true;
    // The codes are loaded once per start, so a PrinterName changed during the report counts only
    // from the next one. NovaPagina takes its form feed from them.
    DefineCodigosImpressora();

    e.arquivoPaginas = std::make_unique<TFilePage>();
    e.paginasCriadas = false;
    if (GerarRelatorioMemoria) {
        // A report in memory has no page file at all; a reprint gets its file name later, in
        // ReimprimeArquivo.
        e.arquivoPaginas->DefineIndisponivel(true);
    } else if (!Reimpressao) {
        QString nome = NomeArquivoPaginas;
        if (nome.isEmpty()) {
            const QFileInfo info(e.arquivoTemporario);
            // The seconds suffix is swapped for .txt, so "07031405.09" gives "07031405.txt", the
            // second name reserved above.
            nome = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".txt");
        }
        e.arquivoPaginas->DefineNomeArquivo(nome);
        e.paginasCriadas = e.arquivoPaginas->CriaArquivo();
        // Losing the page file costs the later reprint, not the report: the message is shown and
        // the start still succeeds.
        if (!e.paginasCriadas)
            TMessageUtil::MostrarInformacao(kSemArquivoPaginas);
    }
    return true;
}

// ---- writing ----

void TPrintFast::escreverDispositivo(const QByteArray& Bytes, bool Flush)
{
    Estado& e = estado();
    if (!e.saida)
        return;
    // Codes join the same buffer as the pieces from ImprimeTexto, which keeps them in the order
    // they were sent.
    e.pendente += Bytes;
    entregarPendente(Flush);
}

void TPrintFast::entregarPendente(bool Peca)
{
    Estado& e = estado();
    // Below 64 KB a file or spool just goes on collecting; fecharSaida writes what is left.
    if (!e.descargaPorPeca && e.pendente.size() < kBlocoSaida)
        return;
    // Needs an open output, which both callers test first. The buffer is emptied before the throw,
    // so bytes that failed are not sent again by a later call.
    const bool ok = e.saida->write(e.pendente) == e.pendente.size();
    e.pendente.resize(0);
    // The flush is asked for codes and unfinished lines on a device. A finished line is handed to
    // QFile without one and leaves at the latest with the next flush or the closing.
    if (!ok || (Peca && e.descargaPorPeca && !e.saida->flush()))
        throw EInOutError(QStringLiteral("Erro de gravação na impressora: ") + e.saida->errorString());
}

// A blank line is kept as one blank.
void TPrintFast::adicionarColetado(const QString& Linha)
{
    Estado& e = estado();
    // Two separate stores are fed: textoJanela for the window or Windows printing, and Conteudo
    // for a caller or FastReport. A report may need either, both or neither.
    const bool conteudo = ForcarGuardarConteudo || UtilizarFastReport;
    if (!e.coletaJanela && !conteudo)
        return;
    // all_of is true for an empty range, so an empty line is treated like one made of spaces.
    const bool branca = std::all_of(Linha.cbegin(), Linha.cend(), [](QChar c) { return c.isSpace(); });
    const QString linha = branca ? QStringLiteral(" ") : Linha;
    if (e.coletaJanela) {
        e.textoJanela.append(linha);
        if (e.janela)
            e.janela->AdicionaTexto(linha);
    }
    if (conteudo)
        Conteudo.append(linha);
}

// Runs for every piece of every report: the device bytes are put together in
// one reused buffer, without intermediate texts.
void TPrintFast::ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha)
{
    Estado& e = estado();
    // While OnBeforeNewPage runs, guarda_ is set, so text printed by the handler does not call the
    // handler again.
    if (!guarda_)
        ChamaAntesNovaPagina();
    if (PageHeader && LineNumber == 0)
        ImprimeCabecalho();

    // Column 20 after a piece that ended at 12 gives 8 blanks. A column already passed gives none,
    // and the text follows directly on the last piece.
    const int preenchimento = qMax(0, Coluna - e.colunaAtual);
    const bool comCodigo = !Codigo.isEmpty() && !windows_->PrintForWindows;
    e.linhaAtual.resize(e.linhaAtual.size() + preenchimento, QLatin1Char(' '));
    e.linhaAtual += Texto;

    // A page outside the selection sends and stores nothing, but its lines are still counted
    // below, so the page numbers stay those of the full report.
    const bool imprime = ImprimePagina(PageNumber);
    if (imprime && !GerarRelatorioMemoria && e.saida) {
        QByteArray& bytes = e.pendente;
        // The code goes out before the fill and the text, and is kept out of linhaAtual, so the
        // page file and the window hold text only.
        if (comCodigo)
            codigosImpressora::acrescentarDispositivo(bytes, Codigo);
        if (preenchimento > 0) {
            // The old size is taken before the buffer grows; it marks where the blanks begin.
            const qsizetype fim = bytes.size();
            bytes.resize(fim + preenchimento);
            std::memset(bytes.data() + fim, ' ', static_cast<size_t>(preenchimento));
        }
        codigosImpressora::acrescentarConvertido(bytes, Texto, TabelaCaracteres);
        if (NovaLinha) {
            bytes.append('\r');
            bytes.append('\n');
        }
        entregarPendente(!NovaLinha);
    }
    if (NovaLinha) {
        if (imprime) {
            if (!GerarRelatorioMemoria)
                e.arquivoPaginas->GravaLinha(PageNumber, LineNumber, e.linhaAtual);
            adicionarColetado(e.linhaAtual);
        }
        ++LineNumber;
        e.linhaAtual.resize(0);  // keeps its room for the next line
        e.colunaAtual = 0;
        pCol_ = 0;
        if (PageHeader)
            ImprimeCabecalho();
    } else {
        e.colunaAtual = Coluna + static_cast<int>(Texto.size());
        // Counts the code, the fill and the text of the last piece, and keeps the low eight bits:
        // 300 becomes 44.
        pCol_ = static_cast<quint8>(((comCodigo ? Codigo.size() : 0) + preenchimento + Texto.size()) & 0xFF);
    }
}

void TPrintFast::EnviaCodigo(const QString& Codigo)
{
    // Windows printing and reports in memory have no printer to act on a code, so it is dropped.
    if (windows_->PrintForWindows || GerarRelatorioMemoria)
        return;
    escreverDispositivo(codigosImpressora::bytesDispositivo(Codigo), true);
}

void TPrintFast::imprimirLinhaCabecalho(const QString& Esquerda, const QString& Titulo, const QString& Direita)
{
    // Only the third piece ends the line, so it is sent even when empty. With a width of 80, a
    // title of 20 characters starts at 40 - 10 = 30 and a right text of 10 at 70.
    ImprimeTexto(QString(), Esquerda, 0, false);
    ImprimeTexto(QString(), Titulo, PageWidth / 2 - static_cast<int>(Titulo.size()) / 2, false);
    ImprimeTexto(QString(), Direita, PageWidth - static_cast<int>(Direita.size()), true);
}

void TPrintFast::imprimirColunas(const QString& Lista)
{
    // The list holds "caption,column" items parted by semicolons, as in "Nome,10;Valor,60". The
    // last comma is the one that counts, so a caption may contain commas. An item without a comma,
    // or with a column that is no number, goes to column 0, and the last item ends the line.
    const QStringList itens = Lista.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QString& item = itens[i];
        const qsizetype virgula = item.lastIndexOf(QLatin1Char(','));
        const QString legenda = virgula >= 0 ? item.left(virgula) : item;
        const int coluna = virgula >= 0 ? item.mid(virgula + 1).trimmed().toInt() : 0;
        ImprimeTexto(QString(), legenda, coluna, i == itens.size() - 1);
    }
}

void TPrintFast::ImprimeCabecalho()
{
    Estado& e = estado();
    // ImprimeTexto calls this after each finished line, including the header's own; within the
    // page there is nothing to do.
    if (LineNumber >= 1 && LineNumber <= QtLines)
        return;
    if (LineNumber > QtLines) {
        // The handler runs after the page has changed, when LineNumber is 0 again, as it requires.
        NovaPagina();
        if (!guarda_)
            ChamaAntesNovaPagina();
    } else if (LineNumber == 0 && !e.inicioPagina) {
        NovaPagina();
    }
    LinesHeader = 0;
    // Must come before the first piece: with LineNumber still 0, ImprimeTexto would call this
    // method again without end.
    ++LineNumber;
    const int inicio = LineNumber;
    const THeaderData& h = *headerData_;

    if (h.PrintDateTime)
        ImprimeTexto(QString(), data_ + QLatin1Char(' ') + hora_, 0, false);
    // The title ends its line only when no page number follows on it.
    ImprimeTexto(QString(), h.Title1, PageWidth / 2 - static_cast<int>(h.Title1.size()) / 2, !h.PrintPageNumber);
    if (h.PrintPageNumber) {
        // With a width of 80 the label takes columns 68 to 74 and the number starts at 76, filled
        // with zeros to four digits: page 7 prints as 0007.
        ImprimeTexto(QString(), QStringLiteral("Página:"), PageWidth - 12, false);
        ImprimeTexto(QString(), QStringLiteral("%1").arg(PageNumber, 4, 10, QLatin1Char('0')), PageWidth - 4, true);
    }
    imprimirLinhaCabecalho(h.Left2, h.Title2, h.Right2);
    if (!h.Left3.isEmpty() || !h.Title3.isEmpty() || !h.Right3.isEmpty())
        imprimirLinhaCabecalho(h.Left3, h.Title3, h.Right3);
    if (!h.Left4.isEmpty() || !h.Title4.isEmpty() || !h.Right4.isEmpty())
        imprimirLinhaCabecalho(h.Left4, h.Title4, h.Right4);
    if (!h.ColHeader1.isEmpty() || !h.ColHeader2.isEmpty() || !h.ColHeader3.isEmpty()) {
        ImprimeTexto(QString(), QString(), 0, true);
        for (const QString* lista : {&h.ColHeader1, &h.ColHeader2, &h.ColHeader3}) {
            if (!lista->isEmpty())
                imprimirColunas(*lista);
        }
    }
    QString tracos;
    Replica(QLatin1Char('-'), PageWidth, tracos);
    ImprimeTexto(QString(), tracos, 0, true);
    // The height follows from the lines really ended. Title, second line and dashes take
    // LineNumber from 1 to 4, which gives 3.
    LinesHeader = LineNumber - inicio;
    e.inicioPagina = false;
}

void TPrintFast::NovaPagina()
{
    Estado& e = estado();
    // The selection is tested with the page being left, so PageNumber may only advance afterwards.
    if (ImprimePagina(PageNumber)) {
        // During a reprint the form feed goes out only while ReimprimeArquivo is sending pages.
        if (!GerarRelatorioMemoria && (!Reimpressao || ReimprimindoArquivo))
            escreverDispositivo(codigosImpressora::bytesDispositivo(codigos_.SaltoPagina), true);
        if (!Reimpressao) {
            // The collected text has no form feeds, so the page is filled up with blank lines to
            // keep a fixed height. With headers on, LineNumber 40 of 60 means 39 lines printed and
            // 21 blanks added.
            for (int linha = LineNumber; linha <= QtLines; ++linha)
                adicionarColetado(QStringLiteral(" "));
        }
    }
    ++PageNumber;
    LineNumber = 0;
    e.inicioPagina = true;
}

void TPrintFast::ChamaAntesNovaPagina()
{
    // The handler belongs to the top of a page; once a line has been counted it is not called.
    if (LineNumber != 0 || !OnBeforeNewPage)
        return;
    // The destructor lowers the flag even if the handler throws; otherwise no later page would
    // call it.
    struct Guarda {
        bool& flag;
        explicit Guarda(bool& f) : flag(f) { flag = true; }
        ~Guarda() { flag = false; }
    } guarda(guarda_);
    if (!PageHeader)
        LineNumber = 1;
    const int antes = PageNumber;
    int pagina = PageNumber;
    OnBeforeNewPage(*this, pagina);
    // The handler may renumber the page through its argument. In a reprint its change is dropped,
    // because the pages keep the numbers of the stored file.
    PageNumber = ReimprimindoArquivo ? antes : pagina;
}

void TPrintFast::SaltaLinhas(quint8 Linha, bool Flag)
{
    Q_UNUSED(Flag);
    const int diferenca = Linha - LineNumber;
    quint8 vazias;
    if (diferenca < 0) {
        NovaPagina();
        if (!guarda_)
            ChamaAntesNovaPagina();
        vazias = Linha;
    } else {
        vazias = static_cast<quint8>(diferenca & 0xFF);
    }
    for (int i = 0; i < vazias; ++i)
        ImprimeTexto(QString(), QString(), 0, true);
}

void TPrintFast::FormataNumero(const QString& Mascara, QString& Texto, double Valor) const
{
    // The mask uses a point for decimals and a comma for thousands, while the result uses them the
    // other way round. "#,##0.00" turns 1234.5 into "1.234,50", and 7.5 into "7,50" with four
    // blanks before it.
    const qsizetype ponto = Mascara.indexOf(QLatin1Char('.'));
    const QString inteira = ponto < 0 ? Mascara : Mascara.left(ponto);
    const QString decimal = ponto < 0 ? QString() : Mascara.mid(ponto + 1);
    const int maxDec = static_cast<int>(decimal.count(QLatin1Char('0')) + decimal.count(QLatin1Char('#')));
    const int minDec = static_cast<int>(decimal.count(QLatin1Char('0')));
    const int minInt = static_cast<int>(inteira.count(QLatin1Char('0')));
    const bool milhares = inteira.contains(QLatin1Char(','));

    // Rounds to the most decimals the mask allows, counting 0 and #. The sign is left out here and
    // decided at the end.
    QString numero = QString::number(qAbs(Valor), 'f', maxDec);
    QString parteInt = numero;
    QString parteDec;
    if (const qsizetype p = numero.indexOf(QLatin1Char('.')); p >= 0) {
        parteInt = numero.left(p);
        parteDec = numero.mid(p + 1);
    }
    // Zeros are cut only down to the number of 0 marks, so "0.0#" shows 1.5 as "1,5" but 2 as
    // "2,0".
    while (parteDec.size() > minDec && parteDec.endsWith(QLatin1Char('0')))
        parteDec.chop(1);
    // A mask with no 0 before the point hides a zero whole part: "#.00" gives ",50" for 0.5.
    if (parteInt == QLatin1String("0") && minInt == 0)
        parteInt.clear();
    while (parteInt.size() < minInt)
        parteInt.prepend(QLatin1Char('0'));
    if (milhares) {
        // Works from the right, so the positions still to come are not moved by the points already
        // put in.
        for (qsizetype i = parteInt.size() - 3; i > 0; i -= 3)
            parteInt.insert(i, QLatin1Char('.'));
    }
    QString resultado = parteInt;
    if (!parteDec.isEmpty())
        resultado += QLatin1Char(',') + parteDec;
    // Looks at the rounded digits, not at Valor: -0.004 with two decimals becomes 0,00 and gets no
    // minus.
    const bool zero = !std::any_of(numero.cbegin(), numero.cend(),
                                   [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    if (Valor < 0 && !zero)
        resultado.prepend(QLatin1Char('-'));
    // Aligns to the right within the mask's width; a longer number is kept whole and takes more
    // room.
    if (resultado.size() < Mascara.size())
        resultado.prepend(espacos(static_cast<int>(Mascara.size() - resultado.size())));
    Texto = resultado;
}

void TPrintFast::Replica(QChar Caractere, int Quantidade, QString& Texto) const
{
    Texto = Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

void TPrintFast::RetornaConteudo(QString& Texto) const
{
    const Estado& e = estado();
    // The shared text counts only while this engine was the last to start; otherwise it would hand
    // back another engine's report. Conteudo belongs to the engine and answers only if keeping it
    // was forced.
    if (e.motor == this && e.coletaJanela)
        Texto = juntarComFimDeLinha(e.textoJanela);
    else if (ForcarGuardarConteudo)
        Texto = juntarComFimDeLinha(Conteudo);
    else
        Texto.clear();
}

// ---- ending ----

bool TPrintFast::ImprimeArquivoPorBat(const QString& Arquivo)
{
    return destinoSaida::entregarArquivo(Arquivo, destinoSaida::resolver(PrinterPort));
}

void TPrintFast::FinalizaImpressao()
{
    Estado& e = estado();
    const bool janela = Preview || windows_->PrintForWindows;

    if (!Reimpressao && e.arquivoPaginas)
        e.arquivoPaginas->Fecha();
    if (!GerarRelatorioMemoria) {
        QString erro;
        // The output is closed before any delivery, because the delivery reads the file by name
        // and the last block may still be waiting in memory.
        if (!fecharSaida(&erro)) {
            // The report did not reach its output: nothing is delivered.
            if (e.saidaTemporaria)
                apagarTemporario();
            e.spoolCups = false;
            e.preview.reset();
            e.janela = nullptr;
            throw EInOutError(QStringLiteral("Erro de gravação na impressora: ") + erro);
        }
    }

    if (janela && Reimpressao) {
        // The window is still inside its Exibe call, made by ReimprimeArquivo, which frees it and
        // removes the temporary file afterwards. Only the progress is finished here.
        if (e.janela)
            e.janela->PConcluiStatus();
    } else if (janela) {
        // The text and the path are copied for the same reason: a report started from the window
        // replaces both in the shared state.
        const QString texto = juntarComFimDeLinha(e.textoJanela);
        const QString temporario = e.arquivoTemporario;
        // A report the window prints runs on the engine's shared state with
        // page files of its own; this run's page file is still this run's to
        // remove.
        const QString paginasDaJanela =
            ApagarArquivoPaginas && e.arquivoPaginas && e.paginasCriadas ? e.arquivoPaginas->NomeArquivo() : QString();
        std::unique_ptr<IJanelaPreview> janelaExibida = std::move(e.preview);
        if (Preview) {
            if (janelaExibida) {
                IJanelaPreview::TDadosExibicao d;
                d.Path = e.arquivoTemporario;
                d.Fonte = windows_->Font;
                d.QtLines = QtLines;
                d.Win = ValoresImpressao().ImpressaoWindows;
                d.RowSp = windows_->LineSpace;
                d.Orientation = windows_->Orientation;
                d.Largura = PageWidth;
                d.PortaSaida = e.portaSaida;
                d.FastReport = UtilizarFastReport;
                if (UtilizarFastReport) {
                    const QString dados = juntarComFimDeLinha(Conteudo);
                    d.Paisagem = Paisagem;
                    d.TamFonteWin = TamFonteWin;
                    d.RelatorioVazio = dados.trimmed().isEmpty();
                    d.Dados = d.RelatorioVazio ? QStringLiteral("''") : dados;
                    d.TotalLinhas = static_cast<int>(Conteudo.size());
                    d.MargemSuperior = MargemSuperior;
                }
                janelaExibida->Exibe(d);
            }
        } else {
            TOpcoesPaginas opcoes;
            opcoes.LinhasPorPagina = QtLines;
            opcoes.Colunas = PageWidth;
            opcoes.Fonte = windows_->Font;
            // The font family is replaced only when one was set, while the four styles always come
            // from EstiloFonte, whatever the font in windows_ carries.
            if (!NomeFonte.isEmpty())
                opcoes.Fonte.setFamily(NomeFonte);
            opcoes.Fonte.setBold(EstiloFonte.testFlag(TFontStyle::fsBold));
            opcoes.Fonte.setItalic(EstiloFonte.testFlag(TFontStyle::fsItalic));
            opcoes.Fonte.setUnderline(EstiloFonte.testFlag(TFontStyle::fsUnderline));
            opcoes.Fonte.setStrikeOut(EstiloFonte.testFlag(TFontStyle::fsStrikeOut));
            opcoes.TamanhoFonte = TamFonteWin;
            opcoes.Orientacao = Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
            const TDestinoSaida destino = destinoSaida::resolver(e.portaSaida);
            // Only a CUPS queue has a printer name to pass on; a port that resolves to anything
            // else passes an empty one.
            const QString impressora = destino.tipo == TDestinoSaida::FilaCups ? destino.alvo : QString();
            if (!impressaoPaginada::imprimirImpressora(impressora, texto, opcoes))
                TMessageUtil::MostrarAlerta(kImpressoraNaoPronta);
        }
        // A report printed from the window may have changed the pointer, so it is cleared only if
        // it still names this window, and before the window is freed.
        if (e.janela == janelaExibida.get())
            e.janela = nullptr;
        janelaExibida.reset();
        QFile::remove(temporario);
        // If the shared state still holds this run's page file, the last step of this method
        // removes it; here it is removed only when another report has taken its place.
        if (!paginasDaJanela.isEmpty() && (!e.arquivoPaginas || e.arquivoPaginas->NomeArquivo() != paginasDaJanela))
            QFile::remove(paginasDaJanela);
    } else if (PrinterTermic) {
        if (!GerarRelatorioMemoria) {
            if (ImprimeArquivoPorBat(e.arquivoTemporario))
                mostrarInformacaoComTitulo(QStringLiteral("Printed Termic"), QStringLiteral("Information"));
            else
                TMessageUtil::MostrarAlerta(kImpressoraNaoPronta);
            // The file goes whether or not the printer took it, so a failed thermal report has to
            // be printed again from the start.
            apagarTemporario();
        }
    } else if (e.spoolCups) {
        // The queue gets the finished report; the spool file is ours.
        if (!destinoSaida::entregarArquivo(e.arquivoTemporario, e.destino))
            TMessageUtil::MostrarAlerta(kImpressoraNaoPronta);
        apagarTemporario();
        e.spoolCups = false;
    }

    if (ApagarArquivoPaginas && e.arquivoPaginas && e.paginasCriadas) {
        e.arquivoPaginas->ApagaArquivo();
        // Lowered so that a later ApagaArquivosTemporarios does not try to remove the page file
        // again.
        e.paginasCriadas = false;
    }
}

void TPrintFast::ApagaArquivosTemporarios()
{
    Estado& e = estado();
    // Closing comes before the removal, as the output may still be open on this file. The flags
    // are lowered with the files, so a second call finds nothing left to do.
    if (e.saidaTemporaria) {
        fecharSaida();
        apagarTemporario();
        e.saidaTemporaria = false;
        e.spoolCups = false;
    }
    if (e.arquivoPaginas && e.paginasCriadas) {
        e.arquivoPaginas->Fecha();
        e.arquivoPaginas->ApagaArquivo();
        e.arquivoPaginas->DefineIndisponivel(true);
        e.paginasCriadas = false;
    }
}

// ---- page selection and reprint ----

void TPrintFast::DefineArquivoSaida(const QString& Arquivo)
{
    // The folder must already exist. Otherwise the name is cleared, and the next start uses a page
    // file named by the time and deletes it at the end.
    if (!Arquivo.isEmpty() && QFileInfo(Arquivo).absoluteDir().exists())
        NomeArquivoPaginas = Arquivo;
    else
        NomeArquivoPaginas.clear();
}

void TPrintFast::DefineTodasPaginas(bool Flag)
{
    TodasPaginas = Flag;
}

void TPrintFast::DefineReimpressao(bool Flag)
{
    Reimpressao = Flag;
}

// Turns "1-3;5" into "1;2;3;5;", the form PaginaNaSelecao reads. Both an empty and a malformed
// text give an empty result, and only Recusado tells them apart.
QString TPrintFast::ExpandePaginas(const QString& Texto, bool* Recusado)
{
    if (Recusado)
        *Recusado = false;
    QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return {};
    const auto recusar = [Recusado]() {
        if (Recusado)
            *Recusado = true;
        return QString();
    };
    for (QChar c : texto) {
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char(';'))
            return recusar();
        // isDigit also accepts the digits of other scripts, so anything beyond ASCII is refused
        // here.
        if (c.unicode() > 0x7F)
            return recusar();
    }
    for (const char* proibido : {";;", "--", "-;", ";-"}) {
        if (texto.contains(QLatin1String(proibido)))
            return recusar();
    }
    qsizetype inicio = 0;
    // Separators at the front are skipped, so "-5" is read as page 5.
    while (inicio < texto.size() && !texto[inicio].isDigit())
        ++inicio;
    texto = texto.mid(inicio);
    if (texto.isEmpty())
        return {};

    QStringList numeros;
    // Without a range the items are kept as typed, so "07" stays "07"; with one they are rewritten
    // as numbers. Both match page 7, since the comparison is made on integers.
    if (!texto.contains(QLatin1Char('-'))) {
        for (const QString& item : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            numeros.append(item);
    } else {
        for (const QString& item : texto.split(QLatin1Char(';'))) {
            bool ok = false;
            const int n = item.toInt(&ok);
            if (ok) {
                numeros.append(QString::number(n));
                continue;
            }
            const QStringList faixa = item.split(QLatin1Char('-'));
            bool okA = false, okB = false;
            const int a = faixa.size() == 2 ? faixa[0].toInt(&okA) : 0;
            const int b = faixa.size() == 2 ? faixa[1].toInt(&okB) : 0;
            // "2;1-3-5;9" keeps only page 2. An empty item after a final semicolon ends here too,
            // so "1-3;" still gives its three pages.
            if (!okA || !okB)
                break;  // this item and everything after it are dropped
            // A range that runs backwards, such as "5-3", refuses the whole text, including pages
            // already read.
            if (b < a)
                return recusar();
            for (int p = a; p <= b; ++p)
                numeros.append(QString::number(p));
        }
    }
    QString resultado;
    for (const QString& n : numeros)
        resultado += n + QLatin1Char(';');
    return resultado;
}

void TPrintFast::DefinePaginasSelecionadas(const QString& Texto)
{
    PaginasSelecionadas = ExpandePaginas(Texto);
}

bool TPrintFast::PaginaNaSelecao(int Pagina) const
{
    for (const QString& item : PaginasSelecionadas.split(QLatin1Char(';'))) {
        bool ok = false;
        const int n = item.toInt(&ok);
        // The list ends in a semicolon, so the last item is empty and ends the search: page 4 in
        // "1;3;" fails here. Any other item that is no number also ends it.
        if (!ok)
            return false;
        if (n == Pagina)
            return true;
    }
    return false;
}

bool TPrintFast::ImprimePagina(int Pagina) const
{
    // An empty selection means all pages, even with TodasPaginas off.
    return TodasPaginas || PaginasSelecionadas.isEmpty() || PaginaNaSelecao(Pagina);
}

void TPrintFast::ReimprimeArquivo()
{
    Estado& e = estado();
    // Raised for the whole reprint: it lets NovaPagina send form feeds and makes the handler's
    // page number count for nothing. IniciaImpressao must have run before with Reimpressao set, to
    // open the output and create the window.
    ReimprimindoArquivo = true;
    if (!e.arquivoPaginas)
        e.arquivoPaginas = std::make_unique<TFilePage>();
    e.arquivoPaginas->DefineNomeArquivo(NomeArquivoPaginas);
    if (!e.arquivoPaginas->AbreLeitura()) {
        TMessageUtil::MostrarInformacao(kSemLeituraPaginas);
        // Nothing is printed: the output opened for the reprint is given up.
        if (!GerarRelatorioMemoria && e.saidaTemporaria) {
            fecharSaida();
            apagarTemporario();
        } else if (!GerarRelatorioMemoria) {
            fecharSaida();
        }
        e.spoolCups = false;
        e.preview.reset();
        e.janela = nullptr;
    } else if (Preview && e.preview) {
        const QString temporario = e.arquivoTemporario;
        // Taken out of the shared state so that a report started from the window cannot free it
        // while Exibe is running.
        std::unique_ptr<IJanelaPreview> janelaExibida = std::move(e.preview);
        auto* timer = new QTimer(this);
        timer->setInterval(1);
        timer->setSingleShot(false);
        // The window is freed as soon as Exibe returns, so the pages have to be loaded while it
        // runs, from a timer tick. The timer is not started here; TimerReimpressao gives access to
        // it.
        QObject::connect(timer, &QTimer::timeout, this, [this]() { ImprimePaginasArquivo(); });
        e.timer = timer;
        janelaExibida->DefineCarregando(true);
        IJanelaPreview::TDadosExibicao d;
        d.Path = e.arquivoTemporario;
        d.Fonte = windows_->Font;
        d.QtLines = QtLines;
        d.Win = windows_->PrintForWindows;
        d.RowSp = windows_->LineSpace;
        d.Orientation = windows_->Orientation;
        d.Largura = PageWidth;
        d.PortaSaida = e.portaSaida;
        janelaExibida->Exibe(d);
        janelaExibida->DefineCarregando(false);
        if (e.janela == janelaExibida.get())
            e.janela = nullptr;
        janelaExibida.reset();
        QFile::remove(temporario);
    } else {
        ImprimePaginasArquivo();
    }
    // Both flags fall back once the reprint is over, so the next start is an ordinary report
    // unless it is asked otherwise.
    ReimprimindoArquivo = false;
    Reimpressao = false;
    if (e.timer)
        delete e.timer.data();
}

void TPrintFast::ImprimePaginasArquivo()
{
    Estado& e = estado();
    // The timer repeats each millisecond, so it is stopped before the work begins; a second tick
    // would load everything twice.
    if (Preview && e.timer)
        e.timer->stop();
    PageNumber = 1;
    const int paginas = e.arquivoPaginas ? e.arquivoPaginas->QuantidadePaginas() : 0;
    if (Preview) {
        // Cleared so that the window shows only the stored pages, not text collected before.
        e.textoJanela.clear();
        if (e.janela) {
            e.janela->DefineMaximoProgresso(paginas);
            e.janela->LimpaTexto();
        }
    }
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (Preview && e.janela)
            e.janela->PPaginaStatus(pagina);
        QString texto;
        // A page outside the selection, or one that cannot be read, is passed over without a form
        // feed.
        if (!ImprimePagina(pagina) || !e.arquivoPaginas->LePagina(pagina, texto))
            continue;
        QString convertido;
        // Only the device gets the converted characters; the window below is given the text as
        // stored.
        ConverteCaracteres(texto, convertido);
        if (!GerarRelatorioMemoria)
            escreverDispositivo(codigosImpressora::bytesDispositivo(convertido), true);
        if (Preview) {
            // A whole page is added as one entry here, unlike ordinary printing, which adds one
            // entry per line.
            e.textoJanela.append(texto);
            if (e.janela)
                e.janela->AdicionaTexto(texto);
        }
        // The form feed goes under the page just sent.
        PageNumber = pagina;
        NovaPagina();
        if (!guarda_)
            ChamaAntesNovaPagina();
    }
    // Closes and delivers the output for a direct reprint; with a window it closes the output and
    // finishes the progress.
    FinalizaImpressao();
}

// ---- codes and conversion ----

void TPrintFast::DefineCodigosImpressora()
{
    codigos_.carregar(PrinterName);
}

void TPrintFast::ConverteCaracteres(const QString& Texto, QString& Resultado) const
{
    Resultado = codigosImpressora::converter(Texto, TabelaCaracteres);
}

void TPrintFast::InicializaTabelaCaracteres()
{
    // ImprimeTexto and ConverteCaracteres use this one table, so a page converts the same way when
    // printed and when reprinted. The constructor fills it before any text can arrive.
    TabelaCaracteres = codigosImpressora::tabelaCaracteres();
}
