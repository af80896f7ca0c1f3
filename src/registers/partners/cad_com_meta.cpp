/*
 * Runs the screen that keeps a seller's commission tables, each a list of goals with a percentage,
 * valid for one month or marked as the default. A button sets modo_ ("I", "A", "E", "C" or "P";
 * empty when idle), PHabilitaBotoes derives the enabled controls from it, and PExecutaOpcao starts
 * the work. FValidaValidade finds the table of the typed month and carregarTabela brings its goals
 * into comissoes_. Goals are added and removed only in that list until BtOkClick validates and
 * PGravaComissao writes everything in one transaction. carregada_ and codCarregado_ tell which
 * stored table is on screen.
 */
#include "registers/partners/cad_com_meta.h"

#include "core/datas/rotinas_data.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "registers/partners/meta_dao.h"
#include "registers/partners/metacomissao_dao.h"
#include "registers/partners/metavendedor_dao.h"

#include <QLocale>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterCadComMeta = 13;

// Uses a comma and no thousands separator: 1234.5 gives "1234,50".
QString valorMaximoCadComMeta(double Valor)
{
    return QString::number(Valor, 'f', 2).replace(u'.', u',');
}

QString comissaoCadComMeta(double Valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2);
}

}  // namespace

TCadComMeta::TCadComMeta(IVisaoCadComMeta& Visao, TCustomConnection* Conexao) : visao_(Visao), conexao_(Conexao) {}

// An empty modo_ matches none of the lists passed in this class, so an idle screen fails each of
// these tests.
bool TCadComMeta::modoEm(std::initializer_list<const char16_t*> Modos) const
{
    return std::any_of(Modos.begin(), Modos.end(), [this](const char16_t* m) { return modo_ == QStringView(m); });
}

// Blanks, slashes and underscores do not count as typing, so "__/____" is an empty month.
bool TCadComMeta::mesVazio() const
{
    QString t = visao_.Texto(u"MesValidade"_s);
    t.remove(u' ').remove(u'/').remove(u'_');
    return t.isEmpty();
}

bool TCadComMeta::padraoMarcado() const
{
    return visao_.Texto(u"chbComisPadrao"_s) == u"S"_s;
}

// A month is held as its first day: "3/2024" becomes "03/2024" and then 1 March 2024. Text that
// makes no date gives an invalid QDate, which FValidaValidade tests before using it.
QDate TCadComMeta::dataDoMes() const
{
    QString t = visao_.Texto(u"MesValidade"_s);
    t.remove(u' ').remove(u'_');
    // A month typed with one digit ("3 /2024") reads as its two.
    const qsizetype barra = t.indexOf(u'/');
    if (barra == 1)
        t.prepend(u'0');
    return QDate::fromString(FCompletaData(u"01/"_s + t), u"dd/MM/yyyy"_s);
}

// The seller's code is set first because the searches and saves of the screen use it. PLimpaTela
// comes last and leaves the screen idle with its buttons set.
void TCadComMeta::Executa(const TRecordVendedor& Vendedor)
{
    codVendedor_ = Vendedor.Codigo;
    visao_.DefinirTexto(u"lblNomeVend"_s, u"Vendedor: "_s + Vendedor.Codigo + u" - "_s + Vendedor.Nome);
    comissoes_.clear();
    mostrarComissoes();
    visao_.MostrarPesquisa(false);
    carregada_ = false;
    abrirMetas();
    PLimpaTela();
}

void TCadComMeta::abrirMetas()
{
    metas_ = TMetaDao(conexao_).Lista();
    // Goals are listed by rising maximum value; those with equal values keep the order in which
    // Lista gave them.
    std::stable_sort(metas_.begin(), metas_.end(),
                     [](const TMeta& A, const TMeta& B) { return A.GetValormax() < B.GetValormax(); });
    QList<QPair<QString, QString>> linhas;
    for (const TMeta& m : metas_)
        linhas << qMakePair(QString::number(m.GetCodmeta()), valorMaximoCadComMeta(m.GetValormax()));
    visao_.DefinirMetas(linhas);
    // The list was just replaced, so the typed code is applied to it again.
    edtMetaChange();
}

void TCadComMeta::BtIncluiMetaClick()
{
    visao_.AbrirCadastroMetas();
    // The goals are read again so that one just registered can be chosen at once.
    abrirMetas();
}

void TCadComMeta::mostrarComissoes()
{
    QList<QStringList> linhas;
    for (const TLinhaComissaoMeta& l : comissoes_)
        linhas << QStringList{l.MetaComis, comissaoCadComMeta(l.Comissao)};
    visao_.DefinirComissoes(linhas);
}

// Derives the buttons and fields from modo_ alone, so it must be called after each change of mode.
// The five action buttons are free when idle and during a search ("P"), which lets a table picked
// there be altered or deleted directly.
void TCadComMeta::PHabilitaBotoes()
{
    const bool livre = modo_.isEmpty() || modo_ == u"P"_s;
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s})
        visao_.Habilitar(b, livre);
    visao_.Habilitar(u"BtOk"_s, modoEm({u"I", u"A", u"E"}));
    visao_.Habilitar(u"BtCancel"_s, !modo_.isEmpty());
    visao_.Habilitar(u"MesValidade"_s, modoEm({u"I", u"A", u"E", u"C"}));
    const bool edita = modoEm({u"I", u"A"});
    for (const QString& c :
         {u"chbComisPadrao"_s, u"edtMeta"_s, u"MostraMeta"_s, u"BtIncluiMeta"_s, u"Comissao"_s, u"btIncComis"_s})
        visao_.Habilitar(c, edita);
    // Must follow the loop above: that enables the default mark, and this locks it again when a
    // new table already has a month.
    if (edita)
        MesValidadeChange();
}

// Brings the screen back to idle and forgets the loaded and the found table. Callers that start a
// mode set modo_ after this call, since it empties it.
void TCadComMeta::PLimpaTela()
{
    carregada_ = false;
    codCarregado_ = 0;
    modo_.clear();
    visao_.DefinirTexto(u"MesValidade"_s, QString());
    comissoes_.clear();
    mostrarComissoes();
    visao_.DefinirTexto(u"chbComisPadrao"_s, u"S"_s);
    visao_.DefinirNumero(u"Comissao"_s, 0);
    visao_.DefinirTexto(u"edtMeta"_s, QString());
    PHabilitaBotoes();
    visao_.DefinirStatus(QString());
    encontrada_.reset();
}

void TCadComMeta::BtIncClick()
{
    PLimpaTela();
    modo_ = u"I"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

// Unlike BtIncClick and BtConsClick, this does not clear the screen: a table already loaded by a
// search or a consultation is the one to alter.
void TCadComMeta::BtAltClick()
{
    modo_ = u"A"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

// Keeps the loaded table as BtAltClick does, so PExecutaOpcao can ask for its deletion straight
// away.
void TCadComMeta::BtExcClick()
{
    modo_ = u"E"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadComMeta::BtConsClick()
{
    PLimpaTela();
    modo_ = u"C"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadComMeta::BtPesqClick()
{
    modo_ = u"P"_s;
    PHabilitaBotoes();
    // The rows are kept in the order shown, because dbgMetaVendEscolha uses the grid's line as an
    // index into pesquisa_.
    pesquisa_ = TConsultasMetas(conexao_).TabelasDoVendedor(codVendedor_);
    QList<QStringList> linhas;
    for (const TTabelaComissaoMeta& t : pesquisa_)
        linhas << QStringList{QString::number(t.CodigoComissao), t.CodVendedor,
                              t.DataValidade.isValid() ? t.DataValidade.toString(u"dd/MM/yyyy"_s) : QString(),
                              QString::number(t.Padrao)};
    visao_.DefinirPesquisa(linhas);
    visao_.MostrarPesquisa(true);
    visao_.Focar(u"dbgMetaVend"_s);
}

void TCadComMeta::PExecutaOpcao()
{
    // With a table on screen the deletion needs no month, so the question comes at once. A refusal
    // ends the mode but leaves the table loaded. With none loaded, the focus goes to the month,
    // which will identify it.
    if (modo_ == u"E"_s && carregada_) {
        visao_.DefinirStatus(u"Exclusão"_s);
        const QString pergunta = mesVazio() ? u"Confirma a exclusão da meta padrão?"_s : u"Confirma a exclusão?"_s;
        if (TMessageUtil::Confirmar(pergunta)) {
            PExcluiComissao();
        } else {
            modo_.clear();
            PHabilitaBotoes();
            visao_.DefinirStatus(QString());
        }
        return;
    }
    if (modo_ == u"I"_s)
        visao_.DefinirStatus(u"Inclusão"_s);
    else if (modo_ == u"A"_s)
        visao_.DefinirStatus(u"Alteração"_s);
    else if (modo_ == u"C"_s)
        visao_.DefinirStatus(u"Consulta"_s);
    else if (modo_ == u"E"_s)
        visao_.DefinirStatus(u"Exclusão"_s);
    visao_.Focar(u"MesValidade"_s);
}

// The default mark and the month exclude each other: marking it empties and locks the month.
// Unmarked, the month opens only in modes "I", "A" and "E".
void TCadComMeta::chbComisPadraoClick()
{
    const bool marcado = padraoMarcado();
    if (marcado)
        visao_.DefinirTexto(u"MesValidade"_s, QString());
    visao_.Habilitar(u"MesValidade"_s, !marcado && !modoEm({u"P", u"C"}) && !modo_.isEmpty());
}

void TCadComMeta::MesValidadeChange()
{
    if (!modoEm({u"I", u"A"}))
        return;
    // In an inclusion a typed month locks the default mark until the month is emptied; in an
    // alteration the mark stays free, so a monthly table can become the default.
    visao_.Habilitar(u"chbComisPadrao"_s, mesVazio() || modo_ == u"A"_s);
}

void TCadComMeta::mesInvalido()
{
    visao_.DefinirTexto(u"MesValidade"_s, QString());
    visao_.Focar(u"MesValidade"_s);
}

void TCadComMeta::MesValidadeExit(int UltimaTecla)
{
    // Only Enter starts the check here; BtOkClick repeats it, so leaving the field another way
    // does not skip it for good.
    if (UltimaTecla == kEnterCadComMeta && visao_.Habilitado(u"MesValidade"_s) && !modo_.isEmpty())
        FValidaValidade();
}

// Finds the table meant by the month, or the default one without a month, and does what the mode
// needs: refuses a duplicate in "I", loads the table in "A" and "C", deletes it in "E". DoBotaoOk
// tells that OK was pressed, when nothing is loaded any more. False means that the caller must
// stop.
bool TCadComMeta::FValidaValidade(bool DoBotaoOk)
{
    TMetavendedorDao dao(conexao_);
    const bool comMes = !mesVazio();
    if (comMes) {
        visao_.DefinirTexto(u"chbComisPadrao"_s, u"N"_s);
        const QDate data = dataDoMes();
        if (!data.isValid()) {
            TMessageUtil::MostrarAlerta(u"Data de validade inválida."_s);
            mesInvalido();
            return false;
        }
        // The month is written back in full, so "3/2024" shows as "03/2024".
        visao_.DefinirTexto(u"MesValidade"_s, data.toString(u"MM/yyyy"_s));
        MesValidadeChange();
        // A loaded table is not searched again: its month may be the very thing being changed. The
        // clash with other tables is tested further down.
        if (!carregada_)
            encontrada_ = dao.DaValidade(codVendedor_, data);
    } else if (modoEm({u"A", u"E", u"C"}) && !carregada_) {
        // No month means the default table. An inclusion is left out, as FValidaPadrao looks for
        // an existing default when it is saved.
        encontrada_ = dao.Padrao(codVendedor_);
        if (encontrada_)
            visao_.DefinirTexto(u"chbComisPadrao"_s, u"S"_s);
    }

    if (modo_ == u"I"_s && encontrada_) {
        TMessageUtil::MostrarAlerta(u"Já existe comissão cadastrada para a validade informada."_s);
        mesInvalido();
        return false;
    }

    if (modoEm({u"A", u"C"})) {
        if (carregada_) {
            // The table on screen may not take the month (or the default
            // mark) of another table of the seller.
            if (dao.OutraComValidade(codVendedor_, comMes ? dataDoMes() : QDate(), codCarregado_)) {
                TMessageUtil::MostrarAlerta(u"Já existe comissão cadastrada para a validade informada."_s);
                mesInvalido();
                return false;
            }
            return true;
        }
        // OK saves an alteration only of a table on screen.
        if (!encontrada_ || DoBotaoOk) {
            if (!comMes) {
                TMessageUtil::MostrarAlerta(u"Não existe comissão padrão cadastrada."_s);
                return false;
            }
            // From the month field, goals already listed may go on to a
            // month that has no table yet.
            if (DoBotaoOk || modo_ == u"C"_s || comissoes_.isEmpty()) {
                TMessageUtil::MostrarAlerta(u"Não existe comissão cadastrada para a validade informada."_s);
                visao_.DefinirTexto(u"MesValidade"_s, QString());
                visao_.Habilitar(u"chbComisPadrao"_s, false);
                visao_.Focar(u"MesValidade"_s);
                return false;
            }
        } else {
            carregarTabela(encontrada_->GetCodigocomissao());
            if (modo_ == u"C"_s) {
                // PHabilitaBotoes keeps these buttons off in mode "C"; with a table found, the
                // user may go on to alter or delete it. The month is locked so that it stays the
                // one of the table shown.
                visao_.Habilitar(u"BtAlt"_s, true);
                visao_.Habilitar(u"BtExc"_s, true);
                visao_.Habilitar(u"BtCancel"_s, true);
                visao_.Habilitar(u"MesValidade"_s, false);
            }
        }
    }

    if (modo_ == u"E"_s) {
        if (!encontrada_ && !carregada_) {
            TMessageUtil::MostrarAlerta(comMes ? u"Não há comissão cadastrada para o período informado."_s
                                               : u"Não há comissão padrão cadastrada."_s);
            mesInvalido();
            return false;
        }
        if (TMessageUtil::Confirmar(comMes ? u"Confirma a exclusão?"_s : u"Confirma a exclusão da meta padrão?"_s)) {
            // A deletion that works also empties modo_ through PLimpaTela, which is how BtOkClick
            // knows that nothing is left to save.
            PExcluiComissao();
            return true;
        }
        visao_.Focar(u"MesValidade"_s);
        return false;
    }
    return true;
}

// Exactly one of the two must be given: a month, or the default mark. Neither or both is refused.
bool TCadComMeta::FValidaValidadePadrao()
{
    if (mesVazio() && !padraoMarcado()) {
        TMessageUtil::MostrarAlerta(u"Favor preencher o mês e o ano de validade."_s);
        visao_.Focar(u"MesValidade"_s);
        return false;
    }
    if (!mesVazio() && padraoMarcado()) {
        TMessageUtil::MostrarAlerta(u"Comissão padrão não pode ter validade definida."_s);
        visao_.Focar(u"chbComisPadrao"_s);
        return false;
    }
    return true;
}

bool TCadComMeta::FValidaPadrao()
{
    if (!modoEm({u"I", u"A"}) || !padraoMarcado())
        return true;
    // An alteration passes its own code so that the table does not clash with itself; an inclusion
    // has no code yet and passes 0.
    if (TMetavendedorDao(conexao_).OutraPadrao(codVendedor_, modo_ == u"A"_s ? codCarregado_ : 0)) {
        TMessageUtil::MostrarAlerta(u"Já existe uma comissão padrão cadastrada."_s);
        visao_.Focar(u"chbComisPadrao"_s);
        return false;
    }
    return true;
}

void TCadComMeta::carregarTabela(int CodigoComissao)
{
    comissoes_.clear();
    for (const TComissaoDaMeta& c : TConsultasMetas(conexao_).ComissoesDaTabela(codVendedor_, CodigoComissao))
        comissoes_ << TLinhaComissaoMeta{c.CodMeta, QString::number(c.CodMeta) + u" - "_s + valorMaximoCadComMeta(c.ValorMax),
                                         c.Comissao, c.ValorMax};
    // The rising order by maximum value is also what btIncComisClick relies on to place a new
    // goal.
    std::stable_sort(comissoes_.begin(), comissoes_.end(),
                     [](const TLinhaComissaoMeta& A, const TLinhaComissaoMeta& B) { return A.ValorMax < B.ValorMax; });
    mostrarComissoes();
    // From here on saves and deletions act on this code, until PLimpaTela resets it or another
    // table is loaded.
    codCarregado_ = CodigoComissao;
    carregada_ = true;
}

// Moves the goal list to the typed code; MostraMetaClick does the reverse, so that field and list
// show the same goal.
void TCadComMeta::edtMetaChange()
{
    visao_.DefinirChaveMeta(visao_.Texto(u"edtMeta"_s).trimmed());
}

void TCadComMeta::MostraMetaClick()
{
    visao_.DefinirTexto(u"edtMeta"_s, visao_.ChaveMeta());
}

void TCadComMeta::edtMetaExit()
{
    const QString codigo = visao_.Texto(u"edtMeta"_s).trimmed();
    if (codigo.isEmpty() || !visao_.Habilitado(u"edtMeta"_s))
        return;
    // Text that is not a number reads as 0, and is refused like any code missing from metas_.
    const int cod = codigo.toInt();
    if (std::none_of(metas_.begin(), metas_.end(), [cod](const TMeta& m) { return m.GetCodmeta() == cod; })) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        visao_.DefinirTexto(u"edtMeta"_s, QString());
        visao_.Focar(u"edtMeta"_s);
    }
}

void TCadComMeta::MostraMetaEnter(int UltimaTecla)
{
    // Enter with no code typed opens the list, so that the goal can be chosen there instead.
    if (UltimaTecla == kEnterCadComMeta && visao_.Texto(u"edtMeta"_s).trimmed().isEmpty())
        visao_.AbrirListaMetas();
}

// Adds a goal to the list in memory only; the database is written by PGravaComissao.
void TCadComMeta::btIncComisClick()
{
    if (!modoEm({u"I", u"A"}))
        return;
    const QString codigo = visao_.Texto(u"edtMeta"_s).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Meta não pode ficar em branco."_s);
        visao_.Focar(u"edtMeta"_s);
        return;
    }
    // Rounding comes before the limits, so they test the value that will be stored. Both 0 and 100
    // are accepted.
    const double comissao = FArredondaFormato(2, visao_.Numero(u"Comissao"_s));
    if (comissao < 0) {
        TMessageUtil::MostrarAlerta(u"Comissão não pode ser menor que zero."_s);
        visao_.Focar(u"Comissao"_s);
        return;
    }
    if (comissao > 100) {
        TMessageUtil::MostrarAlerta(u"Comissão não pode ser maior que 100%."_s);
        visao_.Focar(u"Comissao"_s);
        return;
    }
    const int cod = codigo.toInt();
    // A goal may appear once per table, since PGravaComissao finds each stored percentage by the
    // goal's code.
    if (std::any_of(comissoes_.begin(), comissoes_.end(), [cod](const auto& l) { return l.CodMeta == cod; })) {
        TMessageUtil::MostrarAlerta(u"A meta "_s + codigo + u" já foi informada para essa comissão."_s);
        visao_.Focar(u"edtMeta"_s);
        return;
    }
    // The goal must be in metas_ because its maximum value gives the line both its text and its
    // place.
    const auto meta = std::find_if(metas_.begin(), metas_.end(), [cod](const TMeta& m) { return m.GetCodmeta() == cod; });
    if (meta == metas_.end()) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        visao_.DefinirTexto(u"edtMeta"_s, QString());
        visao_.Focar(u"edtMeta"_s);
        return;
    }
    const TLinhaComissaoMeta nova{cod, QString::number(cod) + u" - "_s + valorMaximoCadComMeta(meta->GetValormax()),
                                  comissao, meta->GetValormax()};
    // Keeps the order without sorting again: with 1000 and 5000 listed, 3000 goes between them,
    // and a second 5000 goes after the first.
    const auto pos = std::upper_bound(comissoes_.begin(), comissoes_.end(), nova,
                                      [](const auto& A, const auto& B) { return A.ValorMax < B.ValorMax; });
    comissoes_.insert(pos, nova);
    mostrarComissoes();
    visao_.DefinirTexto(u"edtMeta"_s, QString());
    visao_.DefinirNumero(u"Comissao"_s, 0);
    visao_.Focar(u"edtMeta"_s);
}

void TCadComMeta::dbgComissaoExcluir()
{
    if (!modoEm({u"I", u"A"}) || comissoes_.isEmpty())
        return;
    const int linha = visao_.LinhaComissao();
    if (linha < 0 || linha >= comissoes_.size())
        return;
    if (!TMessageUtil::Confirmar(u"Confirma exclusão da meta?"_s))
        return;
    // The line leaves only the list; the stored goal is deleted when the table is saved.
    comissoes_.removeAt(linha);
    mostrarComissoes();
}

// Loads the table chosen in the search. The mode stays "P", which keeps the alter and delete
// buttons free for it.
void TCadComMeta::dbgMetaVendEscolha()
{
    const int linha = visao_.LinhaPesquisa();
    if (pesquisa_.isEmpty() || linha < 0 || linha >= pesquisa_.size())
        return;
    const TTabelaComissaoMeta t = pesquisa_[linha];
    carregarTabela(t.CodigoComissao);
    if (!comissoes_.isEmpty()) {
        encontrada_ = TMetavendedorDao(conexao_).Retorna(codVendedor_, t.CodigoComissao);
        if (encontrada_) {
            // The default table has no month to show, so its month field stays empty and the mark
            // is set.
            const bool padrao = encontrada_->GetPadrao() == 1;
            visao_.DefinirTexto(u"MesValidade"_s,
                                padrao ? QString() : encontrada_->GetDatavalidade().toString(u"MM/yyyy"_s));
            visao_.DefinirTexto(u"chbComisPadrao"_s, padrao ? u"S"_s : u"N"_s);
        }
    }
    visao_.MostrarPesquisa(false);
    PHabilitaBotoes();
}

int TCadComMeta::FProximoCodigoComissao()
{
    return TMetavendedorDao(conexao_).ProximoCodigoComissao(codVendedor_);
}

void TCadComMeta::BtOkClick()
{
    // The order matters. FValidaValidade unmarks the default when there is a month, so the test
    // for both being given has to run before it.
    if (!FValidaValidadePadrao() || !FValidaValidade(true) || !FValidaPadrao())
        return;
    if (modo_.isEmpty())
        return;  // the deletion asked by the month check has already run
    if (modoEm({u"I", u"A"}) && comissoes_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Comissão deve ter ao menos uma meta cadastrada."_s);
        return;
    }
    // A failed save keeps the screen as it was: mode, month and goals.
    if (!PGravaComissao())
        return;
    // After an alteration the table stays loaded and only the mode ends, so it can be altered
    // again; otherwise the screen is cleared.
    if (modo_ == u"A"_s) {
        modo_.clear();
        PHabilitaBotoes();
        visao_.DefinirStatus(QString());
    } else {
        PLimpaTela();
    }
}

// Writes the table and its goals together, so a failure in any step undoes them all. Modes other
// than "I" and "A" have nothing to write and give true.
bool TCadComMeta::PGravaComissao()
{
    if (!modoEm({u"I", u"A"}))
        return true;
    const bool padrao = padraoMarcado();
    // The default table is written with an invalid QDate, meaning no month.
    const QDate data = mesVazio() ? QDate() : dataDoMes();
    try {
        conexao_->ExecutarEmTransacao([&] {
            TMetavendedorDao tabelas(conexao_);
            TMetacomissaoDao comissoes(conexao_);
            TMetavendedor tabela;
            tabela.SetCodvendedor(codVendedor_);
            tabela.SetPadrao(padrao ? 1 : 0);
            tabela.SetDatavalidade(data);
            if (modo_ == u"I"_s) {
                // The next code is taken within the same transaction that uses it.
                tabela.SetCodigocomissao(FProximoCodigoComissao());
                tabelas.Insere(tabela);
                for (const TLinhaComissaoMeta& l : comissoes_)
                    comissoes.Insere(codVendedor_, tabela.GetCodigocomissao(), l.CodMeta, l.Comissao);
                // Leaves only the lambda; the transaction still ends normally and the success
                // message follows.
                return;
            }
            tabela.SetCodigocomissao(codCarregado_);
            tabelas.Altera(tabela);
            QList<int> metas;
            for (const TLinhaComissaoMeta& l : comissoes_) {
                metas << l.CodMeta;
                // Only differences are written: a new goal is inserted, and a stored one is
                // updated only if its percentage changed.
                const auto gravada = comissoes.Comissao(codVendedor_, codCarregado_, l.CodMeta);
                if (!gravada)
                    comissoes.Insere(codVendedor_, codCarregado_, l.CodMeta, l.Comissao);
                else if (*gravada != l.Comissao)
                    comissoes.AlteraComissao(codVendedor_, codCarregado_, l.CodMeta, l.Comissao);
            }
            // Removes the goals no longer listed. With 1, 2 and 3 stored and 1, 3 and 4 on screen,
            // the loop inserts 4 and this deletes 2.
            comissoes.ExcluiForaDe(codVendedor_, codCarregado_, metas);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação da comissão:\r"_s + MensagemDe(e));
        return false;
    }
    if (modo_ == u"I"_s)
        TMessageUtil::MostrarInformacao(u"Cadastro realizado com sucesso."_s);
    return true;
}

void TCadComMeta::PExcluiComissao()
{
    // The table on screen comes before the one merely found by the month check.
    const int codigo = carregada_ ? codCarregado_ : (encontrada_ ? encontrada_->GetCodigocomissao() : 0);
    try {
        conexao_->ExecutarEmTransacao([&] {
            // The goals go before the table they belong to, in one transaction, so no goal is left
            // without its table. On a failure the screen stays as it was.
            TMetacomissaoDao(conexao_).ExcluiDaTabela(codVendedor_, codigo);
            TMetavendedorDao(conexao_).Exclui(codVendedor_, codigo);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a exclusão:\r"_s + MensagemDe(e));
        return;
    }
    visao_.DefinirStatus(QString());
    PLimpaTela();
}

void TCadComMeta::BtCancelClick()
{
    PLimpaTela();
}

void TCadComMeta::BtSairClick()
{
    visao_.Fechar();
}

// Undoes one level at a time. During a search the first Esc hides the results, the next cancels
// the mode, and one more closes the screen.
void TCadComMeta::TeclaEsc()
{
    if (visao_.PesquisaVisivel())
        visao_.MostrarPesquisa(false);
    else if (!modo_.isEmpty())
        visao_.Clicar(u"BtCancel"_s);
    else
        visao_.Fechar();
}

bool TCadComMeta::TeclaFuncao(int Tecla)
{
    static const QHash<int, QString> botoes = {{113, u"BtInc"_s},  {114, u"BtAlt"_s},  {115, u"BtExc"_s},
                                               {116, u"BtCons"_s}, {119, u"BtPesq"_s}, {120, u"BtOk"_s}};
    const auto b = botoes.constFind(Tecla);
    if (b == botoes.constEnd())
        return false;
    // A disabled button is not clicked, but its key still counts as handled; false is only for
    // keys outside the table.
    if (visao_.Habilitado(*b))
        visao_.Clicar(*b);
    return true;
}
