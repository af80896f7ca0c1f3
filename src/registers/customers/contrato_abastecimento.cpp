/*
 * Runs the screen that registers, per customer, an authorisation to buy fuel on contract, with its
 * payment terms, switches, vehicles and product lists. Opcao holds the operation in progress and
 * Navegando tells whether a loaded contract is being browsed; PExecutaOpcao, Voltacons and
 * HabilitaOpcao set the buttons and fields from them. Contracts read from the database sit in
 * contratos_, with atual_ as the index of the one shown. BtOkClick repeats the field checks, then
 * PGravaDados collects the screen and writes it in one transaction. Control values travel through
 * the view as texts, check boxes as "S" or "N".
 */
#include "registers/customers/contrato_abastecimento.h"

#include "access/sessao/sessao.h"
#include "core/datas/rotinas_data.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/customers/contrato_abastecimento_dao.h"
#include "registers/customers/visao_aut_abast.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kContratoSemContrato = u"Não há nenhum cliente autorizado !"_s;
const QString kContratoFormatoData = u"dd/MM/yyyy"_s;

// The nine switches: check box and column.
struct TContratoChave {
    // Both names are plain char literals, so each use converts them with fromLatin1 or hands them
    // to the row reader.
    const char* Controle;
    const char* Coluna;
};
constexpr TContratoChave kContratoChaves[] = {
    {"CkExigeAut", "EXIGEAUT"},   {"CkImprimeNotinha", "IMPRIMENOTINHA"}, {"CkPlacaObrigatoria", "PLACAOBRIGATORIA"},
    {"CkExigeKm", "EXIGEKM"},     {"CkCartaFrete", "USACARTAFRETE"},      {"CkNotinhas", "USANOTINHAS"},
    {"CkVale", "USAVALE"},        {"CkCtf", "USACTF"},                    {"CkSomenteCheque", "SOMENTECHEQUE"},
};

// Every field of a contract, the customer's code and its button first.
const QStringList& contratoCampos()
{
    // Built once, on the first call, and shared by the methods that enable or show fields in bulk.
    // A control missing from this list would stay editable after PCamposNaoEnabled.
    static const QStringList campos = [] {
        QStringList c{u"CodCliente"_s, u"BtIncCliente"_s, u"DtAutorizacao"_s, u"GridPlacas"_s, u"GridProd"_s,
                      u"GridProdLib"_s, u"Carencia"_s,    u"RgTipoPgto"_s,    u"DiaVenc"_s,    u"CkQuinzenal"_s,
                      u"CodPrazo"_s,   u"MostraPrazo"_s,  u"BtIncPrazo"_s,    u"RGDiaSemanal"_s};
        for (const TContratoChave& k : kContratoChaves)
            c << QString::fromLatin1(k.Controle);
        c << u"LimiteVale"_s;
        return c;
    }();
    return campos;
}

// The six operation buttons, switched together: HabilitaOpcao turns them on by access level,
// PExecutaOpcao turns them off, and the search hides them.
const QStringList kContratoOpcoes{u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtLista"_s};

// A number typed in an edit; 0 when it is none.
double contratoNumero(const QString& Texto)
{
    // FValorTexto throws on text it can't read; here that becomes 0, so a bad due day is then
    // refused by DiaVencExit2 as not above zero.
    try {
        return FValorTexto(Texto.trimmed());
    } catch (const std::exception&) {
        return 0.0;
    }
}

// With 0 decimals the value is rounded to a whole number, so 9.6 gives "10". Other values of
// Decimais all use the two-decimal mask.
QString contratoNumeroTexto(double Valor, int Decimais)
{
    return Decimais == 0 ? QString::number(qRound(Valor)) : formatarMascara(u"0.00"_s, Valor);
}

// A date edit with nothing typed may still hold its separators, so "  /  /    " counts as empty
// once the slashes and blanks are gone.
bool contratoDataVazia(const QString& Texto)
{
    QString t = Texto;
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

}  // namespace

TContratoAbastecimento::TContratoAbastecimento(IVisaoAutAbast& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao), consultas_(Conexao), grades_(Visao, consultas_)
{
}

// Gives the code as it stands on the screen, trimmed but not zero-filled; CodClienteExit2 writes
// the filled form back, so saving relies on that check having run.
QString TContratoAbastecimento::codigo() const
{
    return visao_.Texto(u"CodCliente"_s).trimmed();
}

bool TContratoAbastecimento::marcado(const QString& Controle) const
{
    return visao_.Texto(Controle) == u"S"_s;
}

// 0 is payment on a fixed day, 1 by payment term and 2 weekly. Text that is not a number also
// gives 0, as toInt does.
int TContratoAbastecimento::tipoPagamento() const
{
    return visao_.Texto(u"RgTipoPgto"_s).toInt();
}

// --- life of the window

void TContratoAbastecimento::FormCreate()
{
    grades_.FormataTitulos();
    visao_.DefinirPrazos(consultas_.CondicoesPagamento());
    PCamposLimpa();
    RgTipoPgtoClick();
    grades_.GrupoCombustivel = consultas_.GrupoCombustivel();
}

void TContratoAbastecimento::FormShow()
{
    visao_.MostrarPesquisa(false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    visao_.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
    HabilitaOpcao();
}

void TContratoAbastecimento::FormActivate()
{
    // An empty Opcao means no operation is in progress. With one under way the state is left
    // alone, so coming back to the window does not discard what was typed.
    if (Opcao.isEmpty())
        HabilitaOpcao();
}

bool TContratoAbastecimento::FormKeyDown(int Tecla)
{
    // Recorded before the key is handled, because the exit handlers of the fields look at it to
    // decide whether to check.
    UltimaTecla = Tecla;
    // The key counts as handled even when its button is hidden or disabled, so a shortcut can't
    // start an operation the current state doesn't offer.
    const auto clica = [this](const QString& Botao) {
        if (visao_.Visivel(Botao) && visao_.Habilitado(Botao))
            visao_.Clicar(Botao);
        return true;
    };
    switch (Tecla) {
    case kF2:
        return clica(u"BtInc"_s);
    case kF2 + 1:
        return clica(u"BtAlt"_s);
    case kF2 + 2:
        return clica(u"BtExc"_s);
    case kF2 + 3:
        return clica(u"BtCons"_s);
    case kF2 + 4:
        return clica(u"BtLista"_s);
    case kF2 + 6:
        return clica(u"BtPesq"_s);
    case kEsc:
        // Esc steps back one level at a time: from browsing to the idle screen, from an operation
        // in progress to its cancellation, and from the idle screen to closing the window.
        if (Navegando) {
            BtVoltarClick();
        } else if (!visao_.Habilitado(u"BtCons"_s) && !Opcao.isEmpty()) {
            PCamposLimpa();
            BtCancelarClick();
        } else {
            visao_.Fechar();
        }
        return true;
    default:
        return false;
    }
}

// --- states

void TContratoAbastecimento::HabilitaOpcao()
{
    // The idle state: everything is switched off first, then the access level opens its buttons. A
    // level other than "1", "2" or "3" therefore leaves all six operation buttons disabled.
    Opcao.clear();
    Navegando = false;
    visao_.DefinirStatus(QString());
    PCamposNaoEnabled();
    visao_.Habilitar(u"BtCliEmiteCF"_s, true);
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtCancelar"_s, false);
    for (const char* b : {"BtAnterior", "BtProximo"}) {
        visao_.Habilitar(QString::fromLatin1(b), false);
        visao_.Mostrar(QString::fromLatin1(b), false);
    }
    for (const QString& b : kContratoOpcoes)
        visao_.Habilitar(b, false);
    const QString n = visao_.NivelAcesso();
    const auto botoes = [this](bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista) {
        visao_.Habilitar(u"BtInc"_s, Inc);
        visao_.Habilitar(u"BtAlt"_s, Alt);
        visao_.Habilitar(u"BtExc"_s, Exc);
        visao_.Habilitar(u"BtCons"_s, Cons);
        visao_.Habilitar(u"BtPesq"_s, Pesq);
        visao_.Habilitar(u"BtLista"_s, Lista);
    };
    // Level 3 may do everything, level 2 everything but delete, and level 1 may consult and
    // search. The focus goes to a button that the level has enabled.
    if (n == u"3"_s) {
        botoes(true, true, true, true, true, true);
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"2"_s) {
        botoes(true, true, false, true, true, true);
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"1"_s) {
        botoes(false, false, false, true, true, false);
        visao_.Focar(u"BtCons"_s);
    }
}

void TContratoAbastecimento::habilitarCampos(bool Sim, bool ComCodigo)
{
    for (const QString& c : contratoCampos()) {
        // Without ComCodigo the customer's code and its button keep their present state; they are
        // skipped, not disabled.
        if (!ComCodigo && (c == u"CodCliente"_s || c == u"BtIncCliente"_s))
            continue;
        visao_.Habilitar(c, Sim);
    }
}

void TContratoAbastecimento::PCamposEnabled()
{
    habilitarCampos(true, true);
}

void TContratoAbastecimento::PCamposEnabled2()
{
    // For changing a contract already on screen: its customer is the key of all the stored rows,
    // so the code must not be opened for editing.
    habilitarCampos(true, false);
}

void TContratoAbastecimento::PCamposNaoEnabled()
{
    habilitarCampos(false, true);
}

void TContratoAbastecimento::PCamposVisiveis(bool Sim)
{
    for (const QString& c : contratoCampos())
        visao_.Mostrar(c, Sim);
    // The customer's name and the tabs are not in contratoCampos, since they are shown and hidden
    // with the fields but not enabled with them.
    visao_.Mostrar(u"MostraCliente"_s, Sim);
    visao_.Mostrar(u"PageControl"_s, Sim);
}

void TContratoAbastecimento::PCamposLimpa()
{
    // Resets the screen and its grids, not the loaded data: contratos_ and atual_ stay as they
    // were, so PMostraDados can fill the fields again.
    for (const char* c : {"DtAutorizacao", "CodCliente", "MostraCliente", "CodPrazo", "MostraPrazo"})
        visao_.DefinirTexto(QString::fromLatin1(c), QString());
    for (const TContratoChave& k : kContratoChaves)
        visao_.DefinirTexto(QString::fromLatin1(k.Controle), u"N"_s);
    visao_.DefinirTexto(u"CkQuinzenal"_s, u"N"_s);
    grades_.Esvaziar();
    visao_.DefinirTexto(u"DiaVenc"_s, u"1"_s);
    visao_.DefinirTexto(u"Carencia"_s, u"0"_s);
    visao_.DefinirTexto(u"RgTipoPgto"_s, u"1"_s);
    visao_.DefinirTexto(u"RGDiaSemanal"_s, u"0"_s);
    visao_.DefinirTexto(u"LimiteVale"_s, contratoNumeroTexto(0.0, 2));
    // Setting the payment type by code does not by itself choose the panel here, so the handler is
    // called to show the one for type 1.
    RgTipoPgtoClick();
}

void TContratoAbastecimento::contratoAtual(const QVariantHash& Linha)
{
    // Replaces the loaded list by this one contract. The next and previous buttons then wrap round
    // to the same contract.
    contratos_ = {Linha};
    atual_ = 0;
}

void TContratoAbastecimento::PMostraDados()
{
    // An index out of range, such as the -1 left after the last contract is deleted, clears the
    // screen instead of reading past the list.
    if (atual_ < 0 || atual_ >= contratos_.size()) {
        PCamposLimpa();
        return;
    }
    const db::TLinhaLida l(contratos_[atual_]);
    const QString cod = l.Texto("CODCLIENTE").trimmed();
    visao_.DefinirTexto(u"CodCliente"_s, cod);
    visao_.DefinirTexto(u"MostraCliente"_s, l.Texto("NOME").trimmed());
    const QDate data = contratos_[atual_].value(u"DATAAUT"_s).toDate();
    visao_.DefinirTexto(u"DtAutorizacao"_s, data.isValid() ? data.toString(kContratoFormatoData) : QString());
    // Anything but "S" shows as off, which covers the nulls that colunasDoContrato stores for
    // switches that are not marked.
    for (const TContratoChave& k : kContratoChaves)
        visao_.DefinirTexto(QString::fromLatin1(k.Controle),
                            l.Texto(k.Coluna).trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"RgTipoPgto"_s, QString::number(l.Inteiro("TIPOPAGTO")));
    // Must follow the line that sets the type, as it reads the type back from the screen to choose
    // the panel.
    RgTipoPgtoClick();
    visao_.DefinirTexto(u"DiaVenc"_s, contratoNumeroTexto(l.Real("DIAVENC"), 0));
    visao_.DefinirTexto(u"Carencia"_s, contratoNumeroTexto(l.Real("CARENCIA"), 0));
    visao_.DefinirTexto(u"CodPrazo"_s, l.Texto("CODPRAZO").trimmed());
    visao_.DefinirTexto(u"MostraPrazo"_s, l.Texto("CODPRAZO").trimmed());
    // The weekday is stored from 1 and the radio group counts from 0, so a stored 3 selects item
    // 2. The 0 stored for the other payment types would give -1 and is held at item 0.
    visao_.DefinirTexto(u"RGDiaSemanal"_s, QString::number(std::max(0, qRound(l.Real("DIASEMANAL")) - 1)));
    visao_.DefinirTexto(u"CkQuinzenal"_s, l.Texto("PAGTOQUINZENAL").trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"LimiteVale"_s, contratoNumeroTexto(l.Real("LIMITEVALE"), 2));
    // Plates and products are not part of the loaded row; they are read again from the database on
    // each display, by customer code.
    grades_.PMostraPlacas(consultas_.Placas(cod));
    grades_.PMostraProdutos(consultas_.PrecosPromocionais(cod), consultas_.ProdutosAutorizados(cod));
}

void TContratoAbastecimento::Voltacons()
{
    // Shows the current contract in browsing mode. Consulting, picking a search result, and
    // finishing or declining an operation begun while browsing all come back here.
    visao_.DefinirStatus(u"Consulta"_s);
    PCamposNaoEnabled();
    PMostraDados();
    for (const QString& b : kContratoOpcoes)
        visao_.Mostrar(b, true);
    visao_.Mostrar(u"BtSair"_s, true);
    visao_.MostrarPesquisa(false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    // Both buttons are disabled before the access-level helper runs, and nothing after it in this
    // method touches them, so what it decides for the level stands.
    visao_.Habilitar(u"BtAlt"_s, false);
    visao_.Habilitar(u"BtExc"_s, false);
    HabilitaAlteracaoPorNivel(visao_, visao_.NivelAcesso());
    for (const char* b : {"BtAnterior", "BtProximo"}) {
        visao_.Mostrar(QString::fromLatin1(b), true);
        visao_.Habilitar(QString::fromLatin1(b), true);
    }
    visao_.Focar(u"BtProximo"_s);
    for (const char* b : {"BtInc", "BtPesq", "BtLista", "BtCons"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    visao_.Habilitar(u"BtCliEmiteCF"_s, true);
    // BtAltClick and BtExcClick replace this letter but leave Navegando on, which is how
    // PExecutaOpcao knows to act on the contract shown instead of asking for a customer.
    Opcao = u"P"_s;
    Navegando = true;
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtOk"_s, false);
}

void TContratoAbastecimento::PExecutaOpcao()
{
    // Each operation starts from the same locked state, and its branch then opens what it needs.
    // It is also called after a save or deletion, to make the screen ready for the next customer.
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : kContratoOpcoes)
        visao_.Habilitar(b, false);
    for (const char* b : {"BtAnterior", "BtProximo"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    PCamposNaoEnabled();
    if (Opcao == u"I"_s) {
        visao_.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
        visao_.DefinirStatus(u"Inclusão"_s);
        visao_.Habilitar(u"BtCliEmiteCF"_s, false);
        visao_.Habilitar(u"BtOk"_s, true);
        PCamposLimpa();
        PCamposEnabled();
        // The suggested date is the session's movement date, not the computer's clock. It has to
        // come after PCamposLimpa, which empties the field.
        visao_.DefinirTexto(u"DtAutorizacao"_s,
                            TSessao::get()->RetornaDataMovimento().date().toString(kContratoFormatoData));
        visao_.Focar(u"CodCliente"_s);
    } else if (Opcao == u"A"_s) {
        visao_.DefinirStatus(u"Alteração"_s);
        visao_.Habilitar(u"BtCliEmiteCF"_s, false);
        visao_.Habilitar(u"BtOk"_s, true);
        // While browsing, the contract on screen is kept and its code stays locked. Otherwise the
        // screen is emptied and the customer's code asked for, and CodClienteExit2 loads the
        // contract.
        if (Navegando) {
            PCamposEnabled2();
            visao_.Focar(u"DtAutorizacao"_s);
        } else {
            PCamposLimpa();
            PCamposEnabled();
            visao_.Focar(u"CodCliente"_s);
        }
    } else if (Opcao == u"E"_s) {
        visao_.DefinirStatus(u"Exclusão"_s);
        if (Navegando) {
            // The contract is already chosen, so the confirmation comes at once, without passing
            // through CodClienteExit2.
            PExclui();
            visao_.Habilitar(u"CodCliente"_s, true);
            visao_.Focar(u"CodCliente"_s);
        } else {
            visao_.Habilitar(u"BtCliEmiteCF"_s, false);
            visao_.Habilitar(u"BtOk"_s, true);
            PCamposLimpa();
            PCamposEnabled();
            visao_.Focar(u"CodCliente"_s);
        }
    } else if (Opcao == u"C"_s) {
        visao_.DefinirStatus(u"Consulta"_s);
        PCamposLimpa();
        PCamposEnabled();
        visao_.Focar(u"CodCliente"_s);
    }
}

// --- checks

void TContratoAbastecimento::avisoLimpa(const QString& Aviso)
{
    TMessageUtil::MostrarAlerta(Aviso);
    PCamposLimpa();
    visao_.Focar(u"CodCliente"_s);
}

bool TContratoAbastecimento::CodClienteExit2()
{
    // A disabled code has already been accepted, or belongs to a contract being browsed. Returning
    // true here lets BtOkClick call this check again without reloading the contract over the
    // user's edits.
    if (!visao_.Habilitado(u"CodCliente"_s))
        return true;
    QString cod = codigo();
    if (!cod.isEmpty()) {
        // The code goes through FStrZero to 8 positions before it is shown or searched, so the
        // screen and the queries below use the same form.
        cod = FStrZero(cod, 8);
        visao_.DefinirTexto(u"CodCliente"_s, cod);
        const auto cliente = TClienteDao(conexao_).RetornaLinhaCliente(cod);
        if (!cliente) {
            avisoLimpa(u"Cliente não cadastrado !"_s);
            return false;
        }
        visao_.DefinirTexto(u"MostraCliente"_s, cliente->GetNome().trimmed());
    } else if (visao_.Focado() == u"BtOk"_s) {
        avisoLimpa(u"O campo cliente não pode ficar em branco !"_s);
        return false;
    } else {
        QString escolhido;
        QString nome;
        if (!visao_.PesquisarCliente(escolhido, nome) || escolhido.trimmed().isEmpty()) {
            visao_.Focar(u"CodCliente"_s);
            return false;
        }
        cod = FStrZero(escolhido.trimmed(), 8);
        visao_.DefinirTexto(u"CodCliente"_s, cod);
        visao_.DefinirTexto(u"MostraCliente"_s, nome.trimmed());
    }
    // A customer has to have no contract for an inclusion and an existing one for the other
    // operations; the two branches below refuse the opposite case.
    const QList<QVariantHash> contrato = consultas_.Contratos(cod);
    if (Opcao != u"I"_s) {
        if (contrato.isEmpty()) {
            avisoLimpa(u"Cliente não foi autorizado !"_s);
            return false;
        }
        PCamposNaoEnabled();
        contratoAtual(contrato.first());
        PMostraDados();
        if (Opcao == u"E"_s) {
            PExclui();
            // Returns before the code is locked below, because PExclui has already set the screen
            // for what comes next, which may be typing another customer.
            return true;
        }
        if (Opcao == u"A"_s) {
            PCamposEnabled2();
            visao_.Focar(u"DtAutorizacao"_s);
        } else if (Opcao == u"C"_s) {
            Navegando = true;
            visao_.Habilitar(u"BtAlt"_s, false);
            visao_.Habilitar(u"BtExc"_s, false);
            Voltacons();
        }
    } else if (!contrato.isEmpty()) {
        avisoLimpa(u"Cliente já foi autorizado !"_s);
        return false;
    }
    // From here the code is fixed: the rest of the typing, the checks and the save all refer to
    // the customer accepted above.
    visao_.Habilitar(u"CodCliente"_s, false);
    visao_.Habilitar(u"MostraCliente"_s, false);
    visao_.Habilitar(u"BtIncCliente"_s, false);
    return true;
}

bool TContratoAbastecimento::DtAutorizacaoExit2()
{
    if (!visao_.Habilitado(u"DtAutorizacao"_s))
        return true;
    QString texto = visao_.Texto(u"DtAutorizacao"_s);
    if (contratoDataVazia(texto)) {
        TMessageUtil::MostrarAlerta(u"Data da Autorização não pode ficar em branco!"_s);
        visao_.Focar(u"DtAutorizacao"_s);
        return false;
    }
    // The completed text is written back even when the validation fails, so the user corrects the
    // same date that was checked.
    texto = FCompletaData(texto);
    const bool ok = FValidaData(texto, true, u"Data da Autorização"_s, false);
    visao_.DefinirTexto(u"DtAutorizacao"_s, texto);
    if (!ok)
        visao_.Focar(u"DtAutorizacao"_s);
    return ok;
}

bool TContratoAbastecimento::CodPrazoExit2()
{
    // The focus on BtOk marks a confirmation. The term is mandatory only then, so the user may
    // leave the field blank while still filling in the screen.
    const bool okFocado = visao_.Focado() == u"BtOk"_s;
    QString cod = visao_.Texto(u"CodPrazo"_s).trimmed();
    // Comes before the test for a disabled field, so the advance voucher with payment by term
    // needs a term whether or not the field can be edited at that moment.
    if (marcado(u"CkVale"_s) && cod.isEmpty() && tipoPagamento() == 1 && okFocado) {
        TMessageUtil::MostrarAlerta(
            u"para utilizar vale adiantamento é necessário cadastrar um prazo de pagamento!"_s);
        visao_.DefinirTexto(u"PageControl"_s, u"Configurações"_s);
        visao_.Focar(u"CkVale"_s);
        return false;
    }
    if (!visao_.Habilitado(u"CodPrazo"_s))
        return true;
    if (cod.isEmpty()) {
        if (tipoPagamento() == 1 && okFocado) {
            visao_.DefinirTexto(u"PageControl"_s, u"Pagamentos"_s);
            TMessageUtil::MostrarAlerta(u"Código do prazo não pode ficar em branco."_s);
            visao_.Focar(u"CodPrazo"_s);
            return false;
        }
        return true;
    }
    cod = FStrZero(cod, 3);
    visao_.DefinirTexto(u"CodPrazo"_s, cod);
    // The typed term must be among the registered payment conditions. An unknown one is erased
    // from both controls, so it can't remain on the screen and be saved.
    for (const auto& [codigoPrazo, descricao] : consultas_.CondicoesPagamento()) {
        Q_UNUSED(descricao);
        if (codigoPrazo == cod) {
            visao_.DefinirTexto(u"MostraPrazo"_s, cod);
            return true;
        }
    }
    visao_.DefinirTexto(u"PageControl"_s, u"Pagamentos"_s);
    TMessageUtil::MostrarAlerta(u"Código do prazo não cadastrado."_s);
    visao_.DefinirTexto(u"CodPrazo"_s, QString());
    visao_.DefinirTexto(u"MostraPrazo"_s, QString());
    visao_.Focar(u"CodPrazo"_s);
    return false;
}

bool TContratoAbastecimento::DiaVencExit2()
{
    // The due day matters for payment on a fixed day; with another type its content is not
    // checked.
    if (tipoPagamento() != 0 || !visao_.Habilitado(u"DiaVenc"_s))
        return true;
    const double dia = contratoNumero(visao_.Texto(u"DiaVenc"_s));
    QString recusa;
    // With the fortnightly option on, 15 passes and 16 is refused; without it, 31 passes and 32 is
    // refused. Zero, negative and unreadable values fall in the first case.
    if (dia <= 0)
        recusa = u"O dia do vencimento tem que ser maior que zero!"_s;
    else if (marcado(u"CkQuinzenal"_s) && dia > 15)
        recusa = u"O dia do vencimento tem que ser menor que quinze!"_s;
    else if (dia > 31)
        recusa = u"O dia do vencimento tem que ser menor que trinta e um!"_s;
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(recusa);
    visao_.Focar(u"DiaVenc"_s);
    return false;
}

void TContratoAbastecimento::CodClienteExit()
{
    // The check on leaving a field runs after Enter alone, so the user can go elsewhere with the
    // mouse, or cancel, without a warning. BtOkClick calls the same checks directly and does not
    // depend on the key.
    if (UltimaTecla == kEnter)
        CodClienteExit2();
}

void TContratoAbastecimento::DtAutorizacaoExit()
{
    if (UltimaTecla == kEnter)
        DtAutorizacaoExit2();
}

void TContratoAbastecimento::CodPrazoExit()
{
    if (UltimaTecla == kEnter)
        CodPrazoExit2();
}

void TContratoAbastecimento::DiaVencExit()
{
    if (UltimaTecla == kEnter)
        DiaVencExit2();
}

void TContratoAbastecimento::RgTipoPgtoClick()
{
    const int tipo = tipoPagamento();
    visao_.Mostrar(u"PnDiaFixo"_s, tipo == 0);
    visao_.Mostrar(u"PnPrazo"_s, tipo == 1);
    visao_.Mostrar(u"PnSemanal"_s, tipo == 2);
}

void TContratoAbastecimento::MostraPrazoClick()
{
    // The list of terms holds the code itself as its text, so it can be copied straight to the
    // code field.
    visao_.DefinirTexto(u"CodPrazo"_s, visao_.Texto(u"MostraPrazo"_s));
}

// --- storage

bool TContratoAbastecimento::integracao()
{
    const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad();
    // No parameter record counts as integration off.
    return paracad && paracad->GetUsarinteg().trimmed() == u"S"_s;
}

QVariantHash TContratoAbastecimento::colunasDoContrato() const
{
    // Turns the screen into column values for the insert or the update. The customer's code is
    // left out, since only an inclusion sets it, in gravar.
    QVariantHash c;
    const QDate data = QDate::fromString(visao_.Texto(u"DtAutorizacao"_s).trimmed(), kContratoFormatoData);
    c.insert(u"DATAAUT"_s, data.isValid() ? QVariant(data) : QVariant());
    // An unmarked switch is written as null, not as "N"; PMostraDados reads both as off.
    for (const TContratoChave& k : kContratoChaves)
        c.insert(QString::fromLatin1(k.Coluna),
                 marcado(QString::fromLatin1(k.Controle)) ? QVariant(u"S"_s) : QVariant());
    c.insert(u"LIMITEVALE"_s, contratoNumero(visao_.Texto(u"LimiteVale"_s)));
    c.insert(u"CARENCIA"_s, contratoNumero(visao_.Texto(u"Carencia"_s)));
    const int tipo = tipoPagamento();
    c.insert(u"TIPOPAGTO"_s, tipo);
    // Zero stands for no weekday and remains for types 0 and 1. For weekly payment it is
    // overwritten with the item plus 1, so item 2 is stored as 3, the reverse of what PMostraDados
    // does.
    c.insert(u"DIASEMANAL"_s, 0);
    if (tipo == 0) {
        c.insert(u"DIAVENC"_s, contratoNumero(visao_.Texto(u"DiaVenc"_s)));
        c.insert(u"CODPRAZO"_s, QString());
        c.insert(u"PAGTOQUINZENAL"_s, marcado(u"CkQuinzenal"_s) ? QVariant(u"S"_s) : QVariant());
    } else if (tipo == 1) {
        c.insert(u"CODPRAZO"_s, visao_.Texto(u"CodPrazo"_s).trimmed());
    } else {
        c.insert(u"DIASEMANAL"_s, visao_.Texto(u"RGDiaSemanal"_s).toInt() + 1);
        c.insert(u"CODPRAZO"_s, QString());
    }
    return c;
}

void TContratoAbastecimento::gravar(const QString& CodCliente)
{
    // Must run within a transaction, as PGravaDados does: the plates and products are deleted and
    // inserted again from the grids, and a failure halfway would otherwise lose the old rows.
    QVariantHash colunas = colunasDoContrato();
    TClienteAutDao contratos(conexao_);
    if (Opcao == u"I"_s) {
        colunas.insert(u"CODCLIENTE"_s, CodCliente);
        contratos.Inserir(colunas);
    } else {
        contratos.Atualizar(CodCliente, colunas);
    }
    TClientePlacaDao placas(conexao_);
    placas.ExcluirDoCliente(CodCliente);
    for (const QStringList& l : grades_.LinhasPreenchidas(u"GridPlacas"_s))
        placas.Inserir(CodCliente, l.value(0), l.value(1));
    // Unlike contratoNumero, this lets the exception through, so an unreadable number in a grid
    // undoes the whole save instead of being stored as 0.
    const auto numero = [](const QString& Texto) { return QVariant(FValorTexto(Texto)); };
    TClientePromDao precos(conexao_);
    precos.ExcluirDoCliente(CodCliente);
    // Column 1 of the grid is not passed on; the product code comes from column 0 and the figures
    // from column 2 onward.
    for (const QStringList& l : grades_.LinhasPreenchidas(u"GridProd"_s))
        precos.Inserir(CodCliente, l.value(0), numero(l.value(2)), numero(l.value(3)), numero(l.value(4)));
    TProdutoAutDao produtos(conexao_);
    produtos.ExcluirDoCliente(CodCliente);
    for (const QStringList& l : grades_.LinhasPreenchidas(u"GridProdLib"_s))
        produtos.Inserir(CodCliente, l.value(0), numero(l.value(2)), numero(l.value(3)));
    // Placed inside the save so that the integration entry is written along with the data. The
    // same "I" is sent for an inclusion and for a change.
    if (integracao())
        PGravaMvIntegLinha(conexao_, u"CLIENTEAUT"_s, {{u"CODCLIENTE"_s, CodCliente}}, u"I"_s);
}

bool TContratoAbastecimento::PGravaDados()
{
    const QString cod = codigo();
    try {
        // An exception in gravar reaches the catch below and is shown there. The method returns
        // false and the callers leave the screen as it is, so what was typed can be corrected and
        // confirmed again.
        conexao_->ExecutarEmTransacao([&] { gravar(cod); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    UltimoCliente = cod;
    // The contract is read back so that browsing shows what was stored, with columns that the
    // screen does not supply, such as the customer's name.
    const QList<QVariantHash> gravado = consultas_.Contratos(cod);
    if (!gravado.isEmpty()) {
        // When the saved customer is the current one in the list, its row alone is replaced and
        // the user keeps the place in a search result. Otherwise the list becomes just this
        // contract.
        if (atual_ >= 0 && atual_ < contratos_.size()
            && db::TextoDaLinha(contratos_[atual_], u"CODCLIENTE"_s).trimmed() == cod)
            contratos_[atual_] = gravado.first();
        else
            contratoAtual(gravado.first());
    }
    return true;
}

void TContratoAbastecimento::excluir(const QString& CodCliente)
{
    // The contract and its three dependent sets go together; the caller provides the transaction
    // that keeps them from being half deleted.
    TClienteAutDao(conexao_).Excluir(CodCliente);
    TClientePlacaDao(conexao_).ExcluirDoCliente(CodCliente);
    TClientePromDao(conexao_).ExcluirDoCliente(CodCliente);
    TProdutoAutDao(conexao_).ExcluirDoCliente(CodCliente);
}

void TContratoAbastecimento::PExclui()
{
    // Works on the contract at atual_, not on the code typed, so the contract must have been
    // loaded first.
    if (atual_ < 0 || atual_ >= contratos_.size()) {
        TMessageUtil::MostrarAlerta(kContratoSemContrato);
        BtCancelarClick();
        return;
    }
    // When the user declines, browsing goes back to the same contract, and a deletion begun by
    // typing the code asks for a customer again.
    if (!TMessageUtil::Perguntar(u"Confirma Exclusão da Autorização do Cliente ?"_s)) {
        if (Navegando)
            Voltacons();
        else
            PExecutaOpcao();
        return;
    }
    const QString cod = db::TextoDaLinha(contratos_[atual_], u"CODCLIENTE"_s).trimmed();
    try {
        conexao_->ExecutarEmTransacao([&] { excluir(cod); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // The list has not been touched yet, so after an error the contract is still loaded and
        // shown.
        return;
    }
    // After the removal the same index points to the next contract. With three loaded and the last
    // deleted, index 2 drops to 1; when the only one is deleted it becomes -1.
    contratos_.removeAt(atual_);
    if (atual_ >= contratos_.size())
        atual_ = int(contratos_.size()) - 1;
    if (Navegando && !contratos_.isEmpty()) {
        Voltacons();
    } else {
        // Has to be cleared before the call: Opcao is still "E", and with Navegando on
        // PExecutaOpcao would come straight back to this method.
        Navegando = false;
        PExecutaOpcao();
    }
}

// --- buttons

void TContratoAbastecimento::BtIncClick()
{
    Opcao = u"I"_s;
    PExecutaOpcao();
}

void TContratoAbastecimento::BtAltClick()
{
    Opcao = u"A"_s;
    PExecutaOpcao();
}

void TContratoAbastecimento::BtExcClick()
{
    Opcao = u"E"_s;
    PExecutaOpcao();
}

void TContratoAbastecimento::BtConsClick()
{
    Opcao = u"C"_s;
    // Consulting starts from a typed code, so browsing ends here; the change and delete buttons
    // leave the flag alone to keep the contract shown.
    Navegando = false;
    PExecutaOpcao();
}

void TContratoAbastecimento::BtOkClick()
{
    // The focus must move before the checks, because CodClienteExit2 and CodPrazoExit2 look at it
    // to tell a confirmation from merely leaving a field.
    visao_.Focar(u"BtOk"_s);
    // The checks stop at the first refusal, which leaves its own message and focus on the screen.
    // The code comes first because it may load the contract that the others examine.
    if (!CodClienteExit2() || !DtAutorizacaoExit2() || !CodPrazoExit2() || !DiaVencExit2())
        return;
    // A deletion is carried out by PExclui from within the code check, so there is nothing to save
    // for it.
    if (Opcao == u"E"_s)
        return;
    if (!grades_.Reconfere())
        return;
    // A limit above zero has no meaning with the advance voucher off, so the two must agree before
    // the save.
    if (contratoNumero(visao_.Texto(u"LimiteVale"_s)) > 0 && !marcado(u"CkVale"_s)) {
        TMessageUtil::MostrarInformacao(u"Favor marcar a opção \"Utiliza vale adiantamento\"!"_s);
        visao_.DefinirTexto(u"PageControl"_s, u"Configurações"_s);
        visao_.Focar(u"LimiteVale"_s);
        return;
    }
    if (codigo().isEmpty())
        return;
    if (Opcao == u"I"_s) {
        if (!PGravaDados())
            return;
        // Opcao is still "I", so this clears the screen and opens the next inclusion.
        PExecutaOpcao();
    } else if (Opcao == u"A"_s) {
        if (!PGravaDados())
            return;
        if (Navegando)
            Voltacons();
        else
            PExecutaOpcao();
    }
    visao_.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
}

void TContratoAbastecimento::BtCancelarClick()
{
    Navegando = false;
    PCamposNaoEnabled();
    PCamposLimpa();
    for (const char* b : {"BtAnterior", "BtProximo"}) {
        visao_.Habilitar(QString::fromLatin1(b), false);
        visao_.Mostrar(QString::fromLatin1(b), false);
    }
    HabilitaOpcao();
    // The inclusion button is disabled for level 1, and then the focus that HabilitaOpcao gave to
    // BtCons is kept.
    if (visao_.Habilitado(u"BtInc"_s))
        visao_.Focar(u"BtInc"_s);
}

void TContratoAbastecimento::BtPesqClick()
{
    QDate ini;
    QDate fim;
    // Giving up on the period, or an invalid date in it, leaves the screen and the loaded
    // contracts untouched; so does an empty result below.
    if (!visao_.DigitarPeriodo(ini, fim) || !ini.isValid() || !fim.isValid())
        return;
    const QList<QVariantHash> linhas = consultas_.Contratos(QString(), ini, fim);
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não há nenhum cliente autorizado!"_s);
        return;
    }
    // The search grid is built from these rows in the same order, because GridClienteAutSelecionar
    // uses the chosen grid row directly as the index in contratos_. Sorting one without the other
    // would open the wrong contract.
    contratos_ = linhas;
    atual_ = 0;
    QList<QStringList> grade;
    for (const QVariantHash& l : linhas)
        grade << QStringList{db::TextoDaLinha(l, u"CODCLIENTE"_s).trimmed(), db::TextoDaLinha(l, u"NOME"_s).trimmed(),
                             l.value(u"DATAAUT"_s).toDate().toString(kContratoFormatoData)};
    PCamposVisiveis(true);
    PCamposNaoEnabled();
    Opcao = u"P"_s;
    visao_.DefinirStatus(u"Pesquisa"_s);
    visao_.DefinirGradePesquisa(grade);
    visao_.MostrarPesquisa(true);
    for (const QString& b : kContratoOpcoes)
        visao_.Mostrar(b, false);
    for (const char* b : {"BtSair", "BtCancelar", "BtOk"})
        visao_.Mostrar(QString::fromLatin1(b), false);
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    visao_.Focar(u"GridClienteAut"_s);
    visao_.DefinirLinhaPesquisa(0);
    // Makes Esc leave the search through BtVoltarClick instead of closing the window.
    Navegando = true;
}

void TContratoAbastecimento::GridClienteAutSelecionar()
{
    const int linha = visao_.LinhaPesquisa();
    if (linha < 0 || linha >= contratos_.size())
        return;
    atual_ = linha;
    // The search had hidden these two; Voltacons shows the remaining buttons again but not these,
    // so they are restored first.
    for (const char* b : {"BtCancelar", "BtOk"})
        visao_.Mostrar(QString::fromLatin1(b), true);
    Voltacons();
}

void TContratoAbastecimento::BtVoltarClick()
{
    for (const QString& b : kContratoOpcoes)
        visao_.Mostrar(b, true);
    for (const char* b : {"BtSair", "BtCancelar", "BtOk"})
        visao_.Mostrar(QString::fromLatin1(b), true);
    visao_.MostrarPesquisa(false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    for (const char* b : {"BtAnterior", "BtProximo"}) {
        visao_.Habilitar(QString::fromLatin1(b), false);
        visao_.Mostrar(QString::fromLatin1(b), false);
    }
    Navegando = false;
    PCamposLimpa();
    PCamposVisiveis(true);
    PCamposNaoEnabled();
    // Comes last because it clears Opcao and sets the buttons by access level, over whatever the
    // browsing had enabled.
    HabilitaOpcao();
}

void TContratoAbastecimento::BtProximoClick()
{
    if (contratos_.isEmpty()) {
        TMessageUtil::MostrarAlerta(kContratoSemContrato);
        BtCancelarClick();
        return;
    }
    // Moves on within the loaded list and, past the last contract, goes round to the first with a
    // beep to tell the user.
    if (atual_ + 1 < contratos_.size()) {
        ++atual_;
    } else {
        atual_ = 0;
        visao_.Beep();
    }
    PMostraDados();
}

void TContratoAbastecimento::BtAnteriorClick()
{
    if (contratos_.isEmpty()) {
        TMessageUtil::MostrarAlerta(kContratoSemContrato);
        BtCancelarClick();
        return;
    }
    // The mirror of BtProximoClick: before the first contract it goes round to the last, so with
    // five loaded index 0 becomes 4.
    if (atual_ > 0) {
        --atual_;
    } else {
        atual_ = int(contratos_.size()) - 1;
        visao_.Beep();
    }
    PMostraDados();
}

void TContratoAbastecimento::BtSairClick()
{
    visao_.Fechar();
}

void TContratoAbastecimento::BtIncClienteClick()
{
    visao_.AbrirCadastroClientes();
}

void TContratoAbastecimento::BtIncPrazoClick()
{
    visao_.AbrirCadastroPrazos();
}

void TContratoAbastecimento::BtCliEmiteCFClick()
{
    visao_.AbrirClientesCF();
}

void TContratoAbastecimento::BtListaClick()
{
    QDate ini;
    QDate fim;
    if (!visao_.DigitarPeriodo(ini, fim) || !ini.isValid() || !fim.isValid())
        return;
    listaTexto::imprimir(PImprime(ini, fim));
}

// Only describes the report: the query waits in Preparar and the lines in Corpo. Both capture
// this, so the returned list must not be run after the screen object is gone.
TListaTexto TContratoAbastecimento::PImprime(const QDate& DataIni, const QDate& DataFim)
{
    TListaTexto lista;
    lista.Configuracao = u"FAutAbast"_s;
    lista.Largura = 100;
    lista.Titulo = u"Relatorio de Autorizacao de Abastecimento"_s;
    lista.Direita = u"Periodo de "_s + DataIni.toString(kContratoFormatoData) + u" a "_s
                    + DataFim.toString(kContratoFormatoData);
    lista.Reimprime = true;
    // Shared by the two callbacks, which outlive this method: Preparar fills it and Corpo prints
    // from it, so Preparar has to run first.
    auto contratos = std::make_shared<QList<QVariantHash>>();
    lista.Preparar = [this, contratos, DataIni, DataFim] {
        *contratos = consultas_.Contratos(QString(), DataIni, DataFim);
        // Returning false with no contract in the period reports that there is nothing to print,
        // after the warning.
        if (contratos->isEmpty()) {
            TMessageUtil::MostrarAlerta(kContratoSemContrato);
            return false;
        }
        return true;
    };
    lista.Corpo = [this, contratos, Largura = lista.Largura](ISaidaListaTexto& Saida) {
        const QString dupla(Largura, u'=');
        const QString simples(Largura, u'-');
        QString anterior;
        for (const QVariantHash& c : *contratos) {
            const QString cod = db::TextoDaLinha(c, u"CODCLIENTE"_s).trimmed();
            // The customer's heading is printed when the code changes, so consecutive rows of the
            // same customer share one heading.
            if (cod != anterior) {
                Saida.ImprimeTexto(QString(), u"CLIENTE: "_s + cod + u" - "_s + db::TextoDaLinha(c, u"NOME"_s).trimmed(),
                                   0, false);
                Saida.ImprimeTexto(QString(),
                                   u"DATA AUT.: "_s + c.value(u"DATAAUT"_s).toDate().toString(kContratoFormatoData), 70,
                                   true);
                anterior = cod;
            }
            const QList<QVariantHash> placas = consultas_.Placas(cod);
            Saida.ImprimeTexto(QString(), dupla, 0, true);
            // A customer without plates still gets a block, with a notice between the double lines
            // in place of the table.
            if (placas.isEmpty()) {
                Saida.ImprimeTexto(QString(), u"SEM PLACAS CADASTRADAS"_s, 0, true);
                Saida.ImprimeTexto(QString(), dupla, 0, true);
            } else {
                Saida.ImprimeTexto(QString(), u"PLACA"_s, 0, false);
                Saida.ImprimeTexto(QString(), u"VEICULO"_s, 20, true);
                Saida.ImprimeTexto(QString(), dupla, 0, true);
                for (const QVariantHash& p : placas) {
                    Saida.ImprimeTexto(QString(), db::TextoDaLinha(p, u"PLACA"_s).trimmed(), 0, false);
                    Saida.ImprimeTexto(QString(), db::TextoDaLinha(p, u"VEICULO"_s).trimmed(), 20, true);
                }
            }
            // Closes the contract's block with a single line and an empty one, whether or not it
            // had plates.
            Saida.ImprimeTexto(QString(), simples, 0, true);
            Saida.ImprimeTexto(QString(), QString(), 0, true);
        }
    };
    return lista;
}
