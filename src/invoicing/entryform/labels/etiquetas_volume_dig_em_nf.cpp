/*
 * Drives the volume-label window: it filters invoices into an in-memory grid, lets the user mark
 * rows and adjust counts, and prints labels for the marked ones. Row 0 of gridNf_ is the header
 * and column 0 holds the mark; the screen itself is reached through v_. The rbEtqPerson radio
 * chooses between the standard layout handled here and the custom model methods. A filter must
 * fill the grid before marking or printing has rows to work on, and BtLimparEtqClick returns the
 * window to its starting state. ultimaTecla_ carries the last key from FEtqVolKeyDown to the
 * handlers that depend on it.
 */
#include "invoicing/entryform/labels/etiquetas_volume_dig_em_nf.h"

#include "core/datas/rotinas_data.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/labels/consultas_etiquetas_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <QHash>

namespace {

// An empty date as the field shows it, slashes included; dataEtqEmBranco must keep reading it as
// blank.
const QString kDataVaziaEtq = QStringLiteral("  /  /    ");
// The two captions also hold the button's state: BtMarcarEtqClick compares the caption to decide
// whether to mark or unmark.
const QString kMarcarTodosEtq = QStringLiteral("&Marcar Todos");
const QString kDesmarcarTodosEtq = QStringLiteral("&Desmarcar Todos");
// The print set-up and destination of the labels are kept under the form's name.
const QString kFormularioEtq = QStringLiteral("FDigEmNf");

bool dataEtqEmBranco(const QString& Texto)
{
    // With the slashes gone an untouched mask is only spaces. A half-typed date still has digits
    // and so is not blank.
    QString t = Texto;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDateTime dataEtq(const QString& Texto)
{
    return QDateTime(formatoBR::lerData(Texto), QTime(0, 0));
}

}  // namespace

QString TEtiquetasVolumeDigEmNf::TGrade::Celula(int C, int L) const
{
    // Reading outside the grid gives empty text. Rows may be shorter than ColCount, and value(C)
    // covers a column missing from such a row.
    if (L < 0 || L >= Linhas() || C < 0)
        return {};
    return Celulas[L].value(C);
}

void TEtiquetasVolumeDigEmNf::TGrade::DefinirCelula(int C, int L, const QString& Texto)
{
    if (L < 0 || C < 0)
        return;
    // Writing grows the grid as needed, unlike reading. Setting column 5 in a row of 2 cells
    // appends 4 blanks, so the row ends with 6.
    while (L >= Linhas())
        Celulas.append(QStringList());
    QStringList& linha = Celulas[L];
    while (linha.size() <= C)
        linha.append(QString());
    linha[C] = Texto;
}

void TEtiquetasVolumeDigEmNf::TGrade::DefinirLinhas(int Quantas)
{
    // Cuts from the bottom, so the header is the last row to go. Added rows have no cells yet and
    // read as blank.
    while (Linhas() > Quantas)
        Celulas.removeLast();
    while (Linhas() < Quantas)
        Celulas.append(QStringList());
}

TEtiquetasVolumeDigEmNf::TEtiquetasVolumeDigEmNf(TMotorDigEmNf& Motor, IVisaoEtiquetasVolume& Visao)
    : m_(Motor), v_(Visao)
{
}

bool TEtiquetasVolumeDigEmNf::personalizado() const
{
    // The view gives a radio's state as text, S when it is selected.
    return v_.Texto(QStringLiteral("rbEtqPerson")) == QLatin1String("S");
}

bool TEtiquetasVolumeDigEmNf::marcada(int Linha) const
{
    return gridNf_.Celula(0, Linha) == QLatin1String("*");
}

bool TEtiquetasVolumeDigEmNf::colunaEtiquetas() const
{
    // Tells by its header whether the last column holds a label count. In the standard layout that
    // column is VOLUME, so the marking code leaves its value alone.
    return gridNf_.Celula(gridNf_.ColCount - 1, 0).toUpper() == QStringLiteral("Nº ETQ.").toUpper();
}

// --- opening, keys and clearing ---------------------------------------------

void TEtiquetasVolumeDigEmNf::BtEtqVolClick()
{
    // Nothing has been filtered yet, so marking and printing stay off until BtFiltrarClick finds
    // rows.
    v_.Habilitar(QStringLiteral("BtMarcarEtq"), false);
    v_.Habilitar(QStringLiteral("BtEmiteEtq"), false);
    PCarregaModelosEtiqueta();
}

void TEtiquetasVolumeDigEmNf::cabecalhoPadrao()
{
    // Sets columns 0 to 4. Row 0 is assigned in place, so the grid must already have at least one
    // row.
    gridNf_.ColCount = 5;
    gridNf_.Celulas[0] = QStringList{QStringLiteral("MARCAR"), QStringLiteral("NÚMERO NF"), QStringLiteral("SÉRIE"),
                                    QStringLiteral("DT. EMISSÃO"), QStringLiteral("VOLUME")};
}

void TEtiquetasVolumeDigEmNf::FEtqVolActivate()
{
    // The header is set here because BtLimparEtqClick empties only the rows below it.
    cabecalhoPadrao();
    BtLimparEtqClick();
}

TEtiquetasVolumeDigEmNf::TAcaoTecla TEtiquetasVolumeDigEmNf::FEtqVolKeyDown(int Key, bool NaGrade,
                                                                             bool NaListaModelos)
{
    // Stored before any return, as CodEtqonchange, MostraEtqEnter and CodClienteEtqExit2 ask for
    // the last key later.
    ultimaTecla_ = Key;
    if (Key == 13 && !NaGrade)
        return TAcaoTecla::ProximoControle;
    // Esc closes the window only when the first row and all the filters are blank. Otherwise it
    // clears them, so a second Esc closes.
    if (Key == 27) {
        if (gridNf_.Celula(1, 1).trimmed().isEmpty() && dataEtqEmBranco(v_.Texto(QStringLiteral("Dataini")))
            && dataEtqEmBranco(v_.Texto(QStringLiteral("DataFim")))
            && v_.Texto(QStringLiteral("CodClienteEtq")).trimmed().isEmpty()
            && v_.Texto(QStringLiteral("NumNf")).trimmed().isEmpty())
            v_.Fechar();
        else
            BtLimparEtqClick();
        return TAcaoTecla::Nenhuma;
    }
    // The up arrow moves to the previous control except in the grid and the model list, where it
    // is left to them.
    if (Key == 38 && !NaGrade && !NaListaModelos)
        return TAcaoTecla::ControleAnterior;
    return TAcaoTecla::Nenhuma;
}

void TEtiquetasVolumeDigEmNf::BtLimparEtqClick()
{
    v_.DefinirTexto(QStringLiteral("Dataini"), kDataVaziaEtq);
    v_.DefinirTexto(QStringLiteral("DataFim"), kDataVaziaEtq);
    for (const char* c : {"CodClienteEtq", "MostraClienteEtq", "NumNf"})
        v_.DefinirTexto(QLatin1String(c), QString());
    v_.DefinirTexto(QStringLiteral("BtMarcarEtq"), kMarcarTodosEtq);
    v_.Habilitar(QStringLiteral("BtMarcarEtq"), false);
    v_.DefinirTexto(QStringLiteral("ckEtiquetas"), QStringLiteral("N"));
    // Leaves the header and one blank row, so the current row 1 set below exists. The columns are
    // not rebuilt here; filtraNotasPadrao sets the standard ones again when it needs them.
    gridNf_.DefinirLinhas(2);
    PLimpaLinhasGradeEtiquetas();
    gridNf_.Linha = 1;
    gridNf_.Coluna = 0;
    v_.Focar(QStringLiteral("Dataini"));
    // BtFiltrarClick disables the radio of the layout not in use, so both are enabled again here.
    v_.Habilitar(QStringLiteral("rbEtqPadrao"), true);
    v_.Habilitar(QStringLiteral("rbEtqPerson"), true);
    v_.DefinirTexto(QStringLiteral("rbEtqPadrao"), QStringLiteral("S"));
    v_.DefinirTexto(QStringLiteral("rbEtqPerson"), QStringLiteral("N"));
    // Hides the model controls and shows ckEtiquetas, to agree with the radios just set.
    PModeloPersonalizado(false);
    v_.Habilitar(QStringLiteral("BtFiltrar"), true);
    v_.Habilitar(QStringLiteral("BtEmiteEtq"), false);
    v_.AtualizarGrade();
}

void TEtiquetasVolumeDigEmNf::BtSairEtqClick()
{
    v_.Fechar();
}

// --- filters ------------------------------------------------------------------

bool TEtiquetasVolumeDigEmNf::CodClienteEtqExit2()
{
    const QString campo = QStringLiteral("CodClienteEtq");
    // A disabled field cannot be corrected by the user, so it counts as valid.
    if (!v_.Habilitado(campo))
        return true;
    QString codigo = v_.Texto(campo).trimmed();
    // Enter on an empty field opens the customer search. If the search brings nothing, focus
    // returns to the field but the result is still true, because the customer is an optional
    // filter.
    if (codigo.isEmpty() && ultimaTecla_ == 13) {
        codigo = TMotorDigEmNf::Dialogos().PesquisaCliente().trimmed();
        if (codigo.isEmpty())
            v_.Focar(campo);
        v_.DefinirTexto(campo, codigo);
    }
    if (!codigo.isEmpty()) {
        // Adapts the customer DAO to the lookup type that FValidaCliente takes: it copies just the
        // name, blocked and active fields, and an unknown code gives nullopt.
        const TBuscaCliente busca = [this](const QString& Codigo) -> std::optional<TClienteValidacao> {
            const auto cliente = TClienteDao(m_.Conexao()).RetornaLinhaCliente(Codigo);
            if (!cliente)
                return std::nullopt;
            TClienteValidacao c;
            c.Nome = cliente->GetNome();
            c.CliBloqueado = cliente->GetClibloqueado();
            c.Ativo = cliente->GetAtivo();
            return c;
        };
        if (!FValidaCliente(codigo, true, busca, false, false)) {
            v_.DefinirTexto(campo, QString());
            v_.DefinirTexto(QStringLiteral("MostraClienteEtq"), QString());
            v_.Focar(campo);
            // The key is used up here and on the normal way out, so an old Enter does not open the
            // search the next time the check runs.
            ultimaTecla_ = 0;
            return false;
        }
        v_.DefinirTexto(campo, codigo);
        v_.DefinirTexto(QStringLiteral("MostraClienteEtq"), codigo.isEmpty() ? QString() : NomeClienteValidado());
        // Focus is not pulled away from BtFiltrar if the user has already gone there.
        if (!codigo.isEmpty() && v_.Focado() != QLatin1String("BtFiltrar"))
            v_.Focar(QStringLiteral("NumNf"));
    }
    ultimaTecla_ = 0;
    return true;
}

void TEtiquetasVolumeDigEmNf::CodClienteEtqChange()
{
    if (v_.Texto(QStringLiteral("CodClienteEtq")).isEmpty())
        v_.DefinirTexto(QStringLiteral("MostraClienteEtq"), QString());
}

// Checks one end of the date range against the other. On failure it warns, blanks the field,
// returns focus to it and gives false, which stops BtFiltrarClick.
bool TEtiquetasVolumeDigEmNf::validaData(const QString& Controle, const QString& Outro, bool Inicial)
{
    if (!v_.Habilitado(Controle))
        return true;
    QString texto = v_.Texto(Controle);
    // A blank start becomes 01/01/1901 and a blank end 01/01/2999, so the filters find a date at
    // both ends and the user may leave either one empty.
    if (dataEtqEmBranco(texto)) {
        v_.DefinirTexto(Controle, Inicial ? QStringLiteral("01/01/1901") : QStringLiteral("01/01/2999"));
        return true;
    }
    // FCompletaData runs before the validity test, and the field shows its result even if the date
    // is then refused.
    texto = FCompletaData(texto.trimmed());
    v_.DefinirTexto(Controle, texto);
    if (!FDataValida(texto)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Data inválida."));
        v_.DefinirTexto(Controle, kDataVaziaEtq);
        v_.Focar(Controle);
        return false;
    }
    const QString outro = v_.Texto(Outro);
    // The order is compared only when the other date is filled in and valid. Equal dates pass, so
    // a range of one day is accepted.
    if (!dataEtqEmBranco(outro) && FDataValida(outro)) {
        const QDate esta = formatoBR::lerData(texto);
        const QDate aquela = formatoBR::lerData(outro);
        if (Inicial && esta > aquela) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A data inicial não pode ser maior que a final."));
            v_.DefinirTexto(Controle, kDataVaziaEtq);
            v_.Focar(Controle);
            return false;
        }
        if (!Inicial && esta < aquela) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Data final não pode ser menor que a inicial."));
            v_.Focar(Controle);
            v_.DefinirTexto(Controle, kDataVaziaEtq);
            return false;
        }
    }
    return true;
}

bool TEtiquetasVolumeDigEmNf::DatainiExit2()
{
    return validaData(QStringLiteral("Dataini"), QStringLiteral("DataFim"), true);
}

bool TEtiquetasVolumeDigEmNf::DataFimExit2()
{
    return validaData(QStringLiteral("DataFim"), QStringLiteral("Dataini"), false);
}

void TEtiquetasVolumeDigEmNf::NumNfExit()
{
    const QString numero = v_.Texto(QStringLiteral("NumNf")).trimmed();
    if (!numero.isEmpty())
        v_.DefinirTexto(QStringLiteral("NumNf"), FStrZero(numero, 8));
}

void TEtiquetasVolumeDigEmNf::BtFiltrarClick()
{
    // Runs the exit checks again, whatever the user did before the click, and stops at the first
    // that fails. The date checks also fill in blank dates, which both filter paths read
    // afterwards.
    if (!DatainiExit2() || !DataFimExit2() || !CodClienteEtqExit2())
        return;
    const bool modelo = personalizado();
    if (modelo && !FModeloInformado())
        return;
    // Locks the layout that was not used, so the grid on screen cannot change its kind before
    // BtLimparEtqClick.
    v_.Habilitar(modelo ? QStringLiteral("rbEtqPadrao") : QStringLiteral("rbEtqPerson"), false);
    if (!modelo) {
        filtraNotasPadrao();
    } else {
        PFiltraNotasModelo();
        v_.Habilitar(QStringLiteral("BtConfgEtqNf"), false);
        v_.Habilitar(QStringLiteral("CodEtq"), false);
        v_.Habilitar(QStringLiteral("MostraEtq"), false);
        v_.Habilitar(QStringLiteral("BtFiltrar"), false);
    }
    if (!FLinhaPreenchida(1))
        return;  // nothing found: the window was cleared
    v_.Habilitar(QStringLiteral("BtMarcarEtq"), true);
    v_.Habilitar(QStringLiteral("BtEmiteEtq"), true);
    v_.Focar(QStringLiteral("GridNf"));
}

void TEtiquetasVolumeDigEmNf::filtraNotasPadrao()
{
    const QString cliente = v_.Texto(QStringLiteral("CodClienteEtq")).trimmed();
    const QString numero = v_.Texto(QStringLiteral("NumNf")).trimmed();
    const auto notas = TNfsaidcDao(m_.Conexao())
                           .NotasParaEtiquetas(sessaoAtual::codigoFilial(), dataEtq(v_.Texto(QStringLiteral("Dataini"))),
                                               dataEtq(v_.Texto(QStringLiteral("DataFim"))), cliente, numero);
    // BtLimparEtqClick leaves row 1 blank, and that is how BtFiltrarClick learns that nothing was
    // found.
    if (notas.empty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foram encontrados dados para emissão de etiquetas."));
        BtLimparEtqClick();
        return;
    }
    // A custom model processed before may have left its columns.
    cabecalhoPadrao();
    // Drops the former rows and keeps the header, so the invoices start at row 1.
    gridNf_.DefinirLinhas(1);
    // Each row has six cells while ColCount is 5. The customer code in cell 5 lies outside the
    // columns and serves PImprimeEtiquetasPadrao, which looks up the address with it.
    for (const auto& nota : notas)
        gridNf_.Celulas.append(QStringList{QString(), nota.NumNF, nota.Serie, formatoBR::data(nota.DtEmissao.date()),
                                          formatoBR::numero(nota.QtdVolumes, 0), nota.CodCliente});
    gridNf_.Linha = 1;
    gridNf_.Coluna = 0;
    v_.AtualizarGrade();
}

// --- marking --------------------------------------------------------------------

void TEtiquetasVolumeDigEmNf::alternaMarca(int Linha)
{
    // Where the last column holds label counts, unmarking empties the count and marking turns a
    // blank or 0 into 1. A count of 3 survives the first mark, is emptied by the unmark and comes
    // back as 1 at the next mark.
    const int etiquetas = gridNf_.ColCount - 1;
    if (marcada(Linha)) {
        gridNf_.DefinirCelula(0, Linha, QStringLiteral(" "));
        if (colunaEtiquetas())
            gridNf_.DefinirCelula(etiquetas, Linha, QString());
    } else {
        gridNf_.DefinirCelula(0, Linha, QStringLiteral("*"));
        const QString atual = gridNf_.Celula(etiquetas, Linha).trimmed();
        if (colunaEtiquetas() && (atual.isEmpty() || atual == QLatin1String("0")))
            gridNf_.DefinirCelula(etiquetas, Linha, QStringLiteral("1"));
    }
    v_.AtualizarGrade();
}

void TEtiquetasVolumeDigEmNf::BtMarcarEtqClick()
{
    // The caption tells which action is due, so it must be read before it is swapped at the end.
    const bool marcar = v_.Texto(QStringLiteral("BtMarcarEtq")) == kMarcarTodosEtq;
    const int etiquetas = gridNf_.ColCount - 1;
    const bool comEtiquetas = colunaEtiquetas();
    for (int l = 1; l < gridNf_.Linhas(); ++l) {
        if (marcar) {
            // The blank row left after a clear must not be marked, or it would count as a chosen
            // invoice.
            if (!FLinhaPreenchida(l))
                continue;
            gridNf_.DefinirCelula(0, l, QStringLiteral("*"));
            if (comEtiquetas && gridNf_.Celula(etiquetas, l).trimmed().isEmpty())
                gridNf_.DefinirCelula(etiquetas, l, QStringLiteral("1"));
        } else {
            gridNf_.DefinirCelula(0, l, QString());
            if (comEtiquetas)
                gridNf_.DefinirCelula(etiquetas, l, QString());
        }
    }
    v_.DefinirTexto(QStringLiteral("BtMarcarEtq"), marcar ? kDesmarcarTodosEtq : kMarcarTodosEtq);
    v_.AtualizarGrade();
}

void TEtiquetasVolumeDigEmNf::GridNfDblClick()
{
    // Double-clicking a blank row does nothing.
    if (FLinhaPreenchida(gridNf_.Linha))
        alternaMarca(gridNf_.Linha);
}

void TEtiquetasVolumeDigEmNf::GridNfKeyDown(int Key)
{
    // Only Space (32) and Enter (13) act, and only once row 1 holds data.
    if ((Key != 32 && Key != 13) || !FLinhaPreenchida(1))
        return;
    const int ultima = gridNf_.ColCount - 1;
    // Outside the last column the key toggles the mark of the current row; in the last column it
    // confirms the number typed there.
    if (gridNf_.Coluna != ultima) {
        if (FLinhaPreenchida(gridNf_.Linha))
            alternaMarca(gridNf_.Linha);
        return;
    }
    // Column 4 is the last one in the standard layout, where it holds the volumes. A grid of
    // another width gets no check here.
    if (ultima != 4)
        return;
    const double volume = FValorTexto(gridNf_.Celula(4, gridNf_.Linha).trimmed());
    if (volume <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor do volume não pode ser menor ou igual a zero."));
        return;
    }
    gridNf_.DefinirCelula(4, gridNf_.Linha, formatoBR::numero(volume, 0));
    // After a confirmed volume the cursor goes to the mark column of the next row; on the last row
    // it stays where it is.
    if (gridNf_.Linha + 1 < gridNf_.Linhas()) {
        ++gridNf_.Linha;
        gridNf_.Coluna = 0;
    }
    v_.AtualizarGrade();
}

bool TEtiquetasVolumeDigEmNf::GridNfKeyPress(QChar Tecla) const
{
    // Decides whether a typed character is accepted: digits and backspace (8), and only in a
    // marked row, so a row is marked before its number is edited.
    if (!marcada(gridNf_.Linha))
        return false;
    return Tecla.isDigit() || Tecla == QChar(8);
}

// --- printing -------------------------------------------------------------------

void TEtiquetasVolumeDigEmNf::BtEmiteEtqClick()
{
    bool algumaMarcada = false;
    // Starts at 1 to skip the header and stops at the first marked row.
    for (int l = 1; l < gridNf_.Linhas() && !algumaMarcada; ++l)
        algumaMarcada = marcada(l);
    if (!algumaMarcada) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhuma NF foi selecionada para a impressão da etiqueta."));
        v_.Focar(QStringLiteral("GridNf"));
        return;
    }
    const int ultima = gridNf_.ColCount - 1;
    // Looks at the last cell of the current row, which must hold 1 to 8 characters. Otherwise it
    // is set to 1 and nothing is printed, so the user can check it and print again.
    const QString quantidade = gridNf_.Celula(ultima, gridNf_.Linha).trimmed();
    if (quantidade.isEmpty() || quantidade.size() >= 9) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número na quantidade de etiqueta está inválido."));
        gridNf_.DefinirCelula(ultima, gridNf_.Linha, QStringLiteral("1"));
        v_.AtualizarGrade();
        v_.Focar(QStringLiteral("GridNf"));
        return;
    }
    const QString destino = TMotorDigEmNf::Dialogos().DestinoImpressao(kFormularioEtq);
    // This choice shows a form instead of printing. MostrarFormulario() gives a callable that may
    // be unset, so it is tested before the call. Returning here leaves the grid and marks as they
    // are.
    if (destino == QLatin1String("C")) {
        if (m_.Quadro().MostrarFormulario())
            m_.Quadro().MostrarFormulario()();
        return;
    }
    if (personalizado()) {
        PImprimeEtiquetasModelo();
    } else {
        TPrintFast motor;
        motor.Preview = destino == QLatin1String("V");
        motor.PageWidth = 77;
        TMotorImpressaoPrintFast adaptador(motor);
        // If the set-up or the start of printing fails, the method returns before the final clear
        // and the marked rows remain for another try.
        if (!FConfiguraImpressaoSimples(adaptador, kFormularioEtq, m_.Conexao()) || !motor.IniciaImpressao())
            return;
        PImprimeEtiquetasPadrao(motor);
        motor.FinalizaImpressao();
        motor.ApagaArquivosTemporarios();
    }
    BtLimparEtqClick();
}

void TEtiquetasVolumeDigEmNf::PImprimeEtiquetasPadrao(TPrintFast& Motor)
{
    // Addresses are kept by customer code, so several invoices of one customer need a single
    // query.
    QHash<QString, digEmNf::TEnderecoEtiqueta> enderecos;
    const bool dozePorFolha = v_.Texto(QStringLiteral("ckEtiquetas")) == QLatin1String("S");
    const QString filial = sessaoAtual::codigoFilial();
    const auto linha = [&Motor](const QString& Texto) { Motor.ImprimeTexto(QString(), Texto, 0, true); };
    for (int l = 1; l < gridNf_.Linhas(); ++l) {
        if (!marcada(l))
            continue;
        // The customer code kept in the sixth cell by filtraNotasPadrao, beyond the five columns.
        const QString cliente = gridNf_.Celula(5, l);
        if (!enderecos.contains(cliente)) {
            enderecos.insert(cliente, digEmNf::EnderecoEtiqueta(m_.Conexao(), cliente));
        }
        const digEmNf::TEnderecoEtiqueta& e = enderecos[cliente];
        QString volumes = gridNf_.Celula(4, l);
        // The dots are thousands separators that toInt would refuse: 1.200 becomes 1200. The cell
        // is updated as well, so grid and label show the same text.
        volumes.remove(QLatin1Char('.'));
        gridNf_.DefinirCelula(4, l, volumes);
        bool ok = false;
        const int quantas = volumes.trimmed().toInt(&ok);
        // Blank or non-numeric text stops the whole run with an exception. A volume of 0 converts
        // and simply prints no label.
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(volumes));
        // One label for each volume, numbered against the total: 3 volumes print 1/3, 2/3 and 3/3.
        for (int n = 1; n <= quantas; ++n) {
            // The tall label adds two lines before and three after the text. With the invoice
            // heading as one line it takes 12 lines, against 6 for the compact one.
            if (!dozePorFolha) {
                linha(QString());
                linha(QString());
            }
            Motor.ImprimeTexto(QString(), QStringLiteral("NF: ") + gridNf_.Celula(1, l) + QLatin1Char(' '), 0, false);
            Motor.ImprimeTexto(QString(), QStringLiteral("Filial ") + filial, 12, false);
            Motor.ImprimeTexto(QString(), QString::number(n) + QLatin1Char('/'), 23, false);
            Motor.ImprimeTexto(QString(), volumes, 25, true);
            // Only the name is cut, to its first 48 characters; the other address texts go out in
            // full.
            linha(e.Nome.left(48));
            linha(e.Endereco);
            linha(e.Bairro);
            // The compact label joins city and state on one line to save a line.
            if (dozePorFolha) {
                linha(e.Cidade + QStringLiteral(" - ") + e.Estado);
            } else {
                linha(e.Cidade);
                linha(e.Estado);
            }
            linha(QString());
            if (!dozePorFolha)
                for (int i = 0; i < 3; ++i)
                    linha(QString());
        }
    }
}
