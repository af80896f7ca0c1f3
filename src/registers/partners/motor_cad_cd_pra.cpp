/*
 * Drives the window that registers payment terms. The mode in estado_.Opcao ("I", "A", "E", "C",
 * "P") decides which controls are open and what leaving the code or pressing OK does. The mode
 * buttons set it and call PExecutaOpcao, which acts at once on a term already on screen or else
 * waits for a code, which CodPrazoExit2 looks up, shows and acts on. BtOkClick runs the checks,
 * gathers the fields in linhaDosCampos and hands them to TGravacaoCondPag. The schedule and
 * integration parts look after their own fields, and FormCreate must come first, as it sets up
 * both and loads the rows.
 */
#include "registers/partners/motor_cad_cd_pra.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/gravacao_cond_pag.h"
#include "registers/partners/visao_cad_cd_pra.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The key code of Enter. The exit handlers check a field only while UltimaTecla holds it, so
// leaving by mouse or Tab raises no warning; refusals put 0 there so that moving the focus back
// does not check again.
constexpr int kEnterMotorCdPra = 13;

const QString kSemPrazosCdPra = u"Não existe nenhum prazo cadastrado."_s;
const QString kAVistaCdPra = u"000"_s;

// The data controls the field sets enable, disable and clear (the schedule
// and the integration have their own).
const QStringList& camposCdPra()
{
    static const QStringList c = {
        u"CodPrazo"_s,       u"Descricao"_s,     u"DescPriVenc"_s,        u"AumentoPreco1"_s,
        u"TxEmissaoBoleto"_s, u"PercPerda"_s,     u"PercAutorizado"_s,     u"NumDiaVencer"_s,
        u"Carencia"_s,       u"rgCondicao"_s,    u"TipoVenda"_s,          u"cbUtilizaConvenio"_s,
        u"GerarCxaTotal"_s,  u"UtilizaLC"_s,     u"cbMudaPrazoMedio"_s,   u"ckGeraLancCH"_s,
        u"cbFormaPgtoApenasReceber"_s, u"chkPrazoDesativado"_s, u"chkOutros"_s,
    };
    return c;
}

// The check boxes and their columns ("S"/"N").
constexpr std::pair<const char*, const char*> kCaixasCdPra[] = {
    {"chkPrazoDesativado", "DESATIVADO"},     {"ckGeraLancCH", "GERALANCCH"},
    {"cbMudaPrazoMedio", "MUDAPRAZOMEDIO"},   {"cbUtilizaConvenio", "UTILIZACONVENIO"},
    {"GerarCxaTotal", "GERARCXATOTAL"},       {"UtilizaLC", "LIBCREDITO"},
    {"cbFormaPgtoApenasReceber", "FORMAPGTOAPENASRECEBER"},
};

// The numeric edits of two decimals and their columns.
constexpr std::pair<const char*, const char*> kValoresCdPra[] = {
    {"AumentoPreco1", "AUMENTOPRECO1"},
    {"PercAutorizado", "PERCAUTORIZADO"},
    {"PercPerda", "PERCPERDA"},
    {"TxEmissaoBoleto", "TXEMISSAOBOLETO"},
};

QString valorDuasCasasCdPra(double Valor)
{
    // The decimal mark becomes a comma and no thousands separator is written: 1234.5 gives
    // "1234,50".
    return QString::number(Valor, 'f', 2).replace(u'.', u',');
}

double lerValorCdPra(const QString& Texto)
{
    // Text that cannot be read as a number counts as 0 instead of stopping the save.
    try {
        return FValorTexto(Texto.trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The schedule shares estado_ and asks through the callback whether the term is in use. The
// callback holds this, so the object must stay at its address, and its answer is for the code in
// the edit at that moment.
TMotorCadCdPra::TMotorCadCdPra(IVisaoCadCdPra& Visao, TSQLConnection* Conexao, IIntegracaoCondPag& Integracao,
                               IPesquisaCondPag& Pesquisa)
    : visao_(Visao),
      conexao_(Conexao),
      integracaoCondPag_(Integracao),
      pesquisa_(Pesquisa),
      consultas_(Conexao),
      cronograma_(Visao, estado_, [this] { return FExisteMovimento(); })
{
}

QString TMotorCadCdPra::codigo() const
{
    return visao_.Texto(u"CodPrazo"_s).trimmed();
}

// Makes the row with that code the current one. Only the row's side is trimmed, so CodPrazo must
// arrive trimmed and padded; on a miss the current row stays what it was.
bool TMotorCadCdPra::localiza(const QString& CodPrazo)
{
    for (int i = 0; i < estado_.Linhas.size(); ++i)
        if (db::TextoDaLinha(estado_.Linhas[i], u"CODPRAZO"_s).trimmed() == CodPrazo) {
            estado_.Atual = i;
            return true;
        }
    return false;
}

// ------------------------------------------------------------ life of the window

void TMotorCadCdPra::FormCreate()
{
    // Without a parameter row both flags keep their initial values.
    if (const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad()) {
        integracao_ = paracad->GetUsarinteg().trimmed() == u"S"_s;
        estado_.IntegracaoHabilitada = paracad->GetHabilitacamposintegcondpag().trimmed() == u"S"_s;
    }
    // These columns may be absent from the database, so each is looked for first and the controls
    // without a column are hidden. The grace days need both their own column and VENCERNODIA.
    cronograma_.TemVencerNoDia = sondasFiscais::FExisteCampo(conexao_, u"CONDPAG"_s, u"VENCERNODIA"_s);
    cronograma_.TemCarencia = sondasFiscais::FExisteCampo(conexao_, u"CONDPAG"_s, u"CARENCIA"_s);
    cronograma_.TemNumParcelas = sondasFiscais::FExisteCampo(conexao_, u"CONDPAG"_s, u"NUMPARCELAS"_s);
    visao_.Mostrar(u"NumDiaVencer"_s, cronograma_.TemVencerNoDia);
    visao_.Mostrar(u"LbNumDiaVencer"_s, cronograma_.TemVencerNoDia);
    const bool carencia = cronograma_.TemCarencia && cronograma_.TemVencerNoDia;
    visao_.Mostrar(u"Carencia"_s, carencia);
    visao_.Mostrar(u"LbCarencia"_s, carencia);
    visao_.DefinirItens(u"TipoVenda"_s, {u"Financeiras"_s, u"Convênio"_s, u"Nenhum"_s});
    visao_.DefinirItens(u"rgCondicao"_s, {u"Prazos"_s, u"Parcelas"_s});
    visao_.DefinirIndice(u"rgCondicao"_s, 0);
    integracaoCondPag_.FormCreate();
    // Must come before Reabrir, so that the list just below already includes whatever this call
    // stores.
    conexao_->ExecutarEmTransacao([this] { TCondpagDaoImpl(conexao_).GaranteAVista(); });
    Reabrir(false);
    PCamposNaoEnabled();
}

void TMotorCadCdPra::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
    HabilitaOpcao();
    // Hidden, yet still in use: PMostraDados fills both edits and linhaDosCampos writes them back,
    // so a change keeps the stored percentages.
    for (const char* c : {"PercPerda", "PercAutorizado", "LbPerda", "LbAutoriz"})
        visao_.Mostrar(QString::fromLatin1(c), false);
    visao_.Mostrar(u"cbUtilizaConvenio"_s, true);
    visao_.Mostrar(u"GridPrazos"_s, false);
}

void TMotorCadCdPra::FormClose()
{
    estado_.Opcao.clear();
    estado_.Linhas.clear();
    estado_.Atual = -1;
}

void TMotorCadCdPra::Reabrir(bool OrdemDescricao)
{
    // The code is remembered because an index means nothing once the rows are read again, perhaps
    // in another order. If the term is no longer there, the first row becomes current, or -1 when
    // the list is empty.
    const QString atual =
        estado_.LinhaAtual() ? db::TextoDaLinha(*estado_.LinhaAtual(), u"CODPRAZO"_s).trimmed() : QString();
    estado_.Linhas = TCondpagDaoImpl(conexao_).LinhasDoCadastro(OrdemDescricao);
    estado_.OrdemDescricao = OrdemDescricao;
    estado_.Atual = estado_.Linhas.isEmpty() ? -1 : 0;
    if (!atual.isEmpty())
        localiza(atual);
}

// ------------------------------------------------------------ control sets

void TMotorCadCdPra::modoBotoes(bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista)
{
    visao_.Habilitar(u"BtInc"_s, Inc);
    visao_.Habilitar(u"BtAlt"_s, Alt);
    visao_.Habilitar(u"BtExc"_s, Exc);
    visao_.Habilitar(u"BtCons"_s, Cons);
    visao_.Habilitar(u"BtPesq"_s, Pesq);
    visao_.Habilitar(u"BtLista"_s, Lista);
}

void TMotorCadCdPra::HabilitaOpcao()
{
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtCancelar"_s, false);
    visao_.Mostrar(u"BtProximo"_s, false);
    visao_.Mostrar(u"BtAnterior"_s, false);
    const QString n = visao_.NivelAcesso();
    bool gerente = false;
    try {
        // A failed look-up counts as not being a manager, so an error never widens what the user
        // may do.
        gerente = FUsuarioGerente(conexao_, ValoresLogin().UsuarioLogado);
    } catch (const std::exception&) {
        gerente = false;
    }
    // The tests run one after another and a later one overrides: a manager at level "1" first gets
    // only consultation and search, then also insertion, change and list. Only level "3" opens
    // deletion. Any other level, without being a manager, leaves the buttons as they are.
    if (n == u"1"_s || n == u"0"_s)
        modoBotoes(false, false, false, true, true, false);
    if (n == u"2"_s || gerente)
        modoBotoes(true, true, false, true, true, true);
    if (n == u"3"_s) {
        modoBotoes(true, true, true, true, true, true);
        visao_.DefinirStatus(QString());
    }
    visao_.Habilitar(u"BtCancelar"_s, false);
    visao_.Mostrar(u"Label26"_s, false);
}

// Shows the current mode as running without carrying it out, unlike PExecutaOpcao; BtOkClick uses
// it to stay in the mode after a save.
void TMotorCadCdPra::PMostraModo()
{
    visao_.Habilitar(u"BtOk"_s, true);
    visao_.Habilitar(u"BtCancelar"_s, true);
    modoBotoes(false, false, false, false, false, false);
    const QString& op = estado_.Opcao;
    visao_.DefinirStatus(op == u"I"_s   ? u"Inclusão"_s
                         : op == u"A"_s ? u"Alteração"_s
                         : op == u"E"_s ? u"Exclusão"_s
                         : op == u"C"_s ? u"Consulta"_s
                         : op == u"P"_s ? u"Pesquisa"_s
                                        : QString());
}

void TMotorCadCdPra::PCamposEnabled()
{
    for (const QString& c : camposCdPra())
        visao_.Habilitar(c, true);
    integracaoCondPag_.Habilitar(true);
    cronograma_.PHabilitaCondicao();
}

void TMotorCadCdPra::PCamposNaoEnabled()
{
    for (const QString& c : camposCdPra())
        visao_.Habilitar(c, false);
    integracaoCondPag_.Habilitar(false);
    cronograma_.PHabilitaPrazos(false);
    cronograma_.PHabilitaParcelas(false);
}

void TMotorCadCdPra::PCamposLimpa()
{
    for (const char* c : {"CodPrazo", "Descricao", "DescPriVenc"})
        visao_.DefinirTexto(QString::fromLatin1(c), QString());
    for (const auto& [edit, coluna] : kValoresCdPra)
        visao_.DefinirTexto(QString::fromLatin1(edit), valorDuasCasasCdPra(0));
    for (const auto& [caixa, coluna] : kCaixasCdPra)
        visao_.DefinirTexto(QString::fromLatin1(caixa), u"N"_s);
    visao_.DefinirTexto(u"chkOutros"_s, u"N"_s);
    visao_.DefinirIndice(u"TipoVenda"_s, -1);
    // -1 means that no sale type is being held back; on a change linhaDosCampos then leaves a
    // stored NULL alone.
    estado_.TipoVendaAnterior = -1;
    cronograma_.Limpar();
    integracaoCondPag_.Limpar();
}

void TMotorCadCdPra::PMostraDados()
{
    const QVariantHash* l = estado_.LinhaAtual();
    if (!l)
        return;
    const auto texto = [&](const char* Coluna) { return db::TextoDaLinha(*l, QString::fromLatin1(Coluna)); };
    visao_.DefinirTexto(u"CodPrazo"_s, texto("CODPRAZO").trimmed());
    visao_.DefinirTexto(u"Descricao"_s, texto("DESCRICAO").trimmed());
    visao_.DefinirTexto(u"DescPriVenc"_s, texto("DESCPRIVENC"));
    for (const auto& [edit, coluna] : kValoresCdPra)
        visao_.DefinirTexto(QString::fromLatin1(edit),
                            valorDuasCasasCdPra(db::RealDaLinha(*l, QString::fromLatin1(coluna))));
    for (const auto& [caixa, coluna] : kCaixasCdPra)
        visao_.DefinirTexto(QString::fromLatin1(caixa), texto(coluna).trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"chkOutros"_s, db::InteiroDaLinha(*l, u"FORMAPGTOOUTROS"_s) == 1 ? u"S"_s : u"N"_s);

    // The stored types 3, 4 and 5 stand at the indexes 0, 1 and 2, so 4 shows "Convênio". NULL
    // needs its own test because toInt turns it into 0, which would be held as a real value.
    const QVariant tipo = l->value(u"TIPOVENDA"_s);
    const int t = tipo.toInt();
    if (tipo.isNull() || !tipo.isValid()) {
        visao_.DefinirIndice(u"TipoVenda"_s, -1);
    } else if (t >= 3 && t <= 5) {
        visao_.DefinirIndice(u"TipoVenda"_s, t - 3);
    } else {
        // A value the group cannot show is kept for the save.
        visao_.DefinirIndice(u"TipoVenda"_s, -1);
        estado_.TipoVendaAnterior = t;
    }
    // The stored mark wins over TIPOVENDA. This has to happen before PSincronizaConvenio, which
    // sets the check box from the group and would otherwise clear the mark of a term stored with
    // another type.
    if (texto("UTILIZACONVENIO").trimmed() == u"S"_s)
        visao_.DefinirIndice(u"TipoVenda"_s, 1);
    cronograma_.Mostrar(*l);
    integracaoCondPag_.Mostrar(*l);
    PSincronizaConvenio();
}

// ------------------------------------------------------------ modes

void TMotorCadCdPra::BtIncClick()
{
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

void TMotorCadCdPra::BtAltClick()
{
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemPrazosCdPra);
        return;
    }
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TMotorCadCdPra::BtExcClick()
{
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemPrazosCdPra);
        return;
    }
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCadCdPra::BtConsClick()
{
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemPrazosCdPra);
        return;
    }
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
}

void TMotorCadCdPra::alteraMostrado(bool ViaCodigo)
{
    const bool emUso = FExisteMovimento();
    // Everything is opened first and the exceptions closed afterwards; the other way round, this
    // call would open them again.
    PCamposEnabled();
    if (emUso) {
        cronograma_.PHabilitaPrazos(false);
        visao_.Habilitar(u"NumDiaVencer"_s, false);
        visao_.Habilitar(u"Carencia"_s, false);
        if (ViaCodigo)
            visao_.Habilitar(u"rgCondicao"_s, false);
    } else if (cronograma_.Valor(u"NumDiaVencer"_s) != 0) {
        // A due day other than 0 and the separate terms exclude each other, so the latter are
        // closed and emptied.
        cronograma_.PHabilitaPrazos(false);
        cronograma_.PLimpaPrazos();
    }
    // The code is the key of the row being changed. Closing it also makes CodPrazoExit2 return at
    // once when OK is pressed, so the change is not started a second time over what was typed.
    visao_.Habilitar(u"CodPrazo"_s, false);
    visao_.Focar(u"Descricao"_s);
    pesquisa_.PTestaPermissao();
    visao_.Habilitar(u"BtOk"_s, true);
    visao_.Habilitar(u"BtProximo"_s, false);
    visao_.Habilitar(u"BtAnterior"_s, false);
}

void TMotorCadCdPra::PExecutaOpcao()
{
    visao_.Habilitar(u"BtCancelar"_s, true);
    modoBotoes(false, false, false, false, false, false);
    visao_.Habilitar(u"CodPrazo"_s, true);
    // A copy, since BtCancelarClick, called from the deletion branch, clears estado_.Opcao.
    const QString op = estado_.Opcao;
    // PCamposNaoEnabled closes the code as well, so the branches that use both must call this one
    // last for the code to end up open and focused.
    const auto esperaCodigo = [this] {
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"CodPrazo"_s, true);
        visao_.Focar(u"CodPrazo"_s);
    };
    if (op == u"I"_s) {
        visao_.DefinirStatus(u"Inclusão"_s);
        PCamposLimpa();
        PCamposEnabled();
        integracaoCondPag_.PMostraIntegracao();
        visao_.Habilitar(u"BtOk"_s, true);
        ProximoCod();
    } else if (op == u"A"_s) {
        visao_.DefinirStatus(u"Alteração"_s);
        PCamposNaoEnabled();
        if (estado_.RegistroNaTela) {
            alteraMostrado(false);
        } else {
            esperaCodigo();
            PCamposLimpa();
        }
    } else if (op == u"E"_s) {
        visao_.DefinirStatus(u"Exclusão"_s);
        if (estado_.RegistroNaTela) {
            // Movements and clients cancel the mode altogether, while the refusal for "000"
            // returns through Voltacons, as a finished deletion does. Links to card companies are
            // left to PExclui, which checks them itself.
            if (FExisteMovimento()) {
                TMessageUtil::MostrarAlerta(
                    u"O prazo de pagamento não pode ser alterado ou excluído porque existem movimentos referentes a "
                    "ele e/ou cadastros que o utilizam."_s);
                BtCancelarClick();
            } else if (FExistePrazoEmCliente()) {
                TMessageUtil::MostrarAlerta(u"Existe um ou mais clientes associado(s) a este prazo.\rA exclusão não "
                                            "será permitida."_s);
                BtCancelarClick();
            } else if (codigo() == kAVistaCdPra) {
                TMessageUtil::MostrarAlerta(u"Cadastro \"À VISTA\" não pode ser excluído."_s);
                pesquisa_.Voltacons();
                PCamposNaoEnabled();
            } else {
                PExclui(false);
                pesquisa_.Voltacons();
                PCamposNaoEnabled();
            }
        } else {
            PCamposLimpa();
            PCamposNaoEnabled();
            esperaCodigo();
        }
    } else if (op == u"C"_s) {
        visao_.DefinirStatus(u"Consulta"_s);
        PCamposNaoEnabled();
        visao_.Habilitar(u"BtOk"_s, true);
        // Reads the rows again, so the consultation starts from what is stored now, without the
        // order by description.
        Reabrir(false);
        esperaCodigo();
        PCamposLimpa();
    } else if (op == u"P"_s) {
        visao_.DefinirStatus(u"Pesquisa"_s);
    }
}

void TMotorCadCdPra::BtCancelarClick()
{
    // With the term no longer counted as on screen, the next change or deletion asks for a code.
    // The last key is forgotten before the controls close, so that an exit this sets off does not
    // run a check. HabilitaOpcao comes last, to open the mode buttons again by access level.
    estado_.RegistroNaTela = false;
    estado_.UltimaTecla = 0;
    PCamposNaoEnabled();
    PCamposLimpa();
    integracaoCondPag_.LayoutAposCancelar();
    estado_.Opcao.clear();
    HabilitaOpcao();
}

void TMotorCadCdPra::BtSairClick()
{
    visao_.Fechar();
}

// ------------------------------------------------------------ code and description

bool TMotorCadCdPra::CodPrazoExit2()
{
    // A closed code was settled earlier, as in a change under way, so it counts as valid and OK
    // goes on to the other checks.
    if (!visao_.Habilitado(u"CodPrazo"_s))
        return true;
    // Limpa is set for a well-formed code that does not suit the mode; a blank or non-numeric
    // entry is left for the user to correct. The result is always false, so callers can return it
    // directly.
    const auto recusa = [this](const QString& Mensagem, bool Limpa) {
        TMessageUtil::MostrarAlerta(Mensagem);
        estado_.UltimaTecla = 0;
        if (Limpa)
            visao_.DefinirTexto(u"CodPrazo"_s, QString());
        visao_.Focar(u"CodPrazo"_s);
        return false;
    };
    const QString digitado = codigo();
    if (digitado.isEmpty())
        return recusa(u"Código não pode ficar em branco."_s, false);
    if (!FEhInteiro(digitado))
        return recusa(u"Este campo deve ser numérico."_s, false);
    // Codes are compared as text, so the entry is padded before any look-up: "7" becomes "007" and
    // "0" becomes "000", the "À VISTA" term.
    const QString cod = FStrZero(digitado, 3);
    visao_.DefinirTexto(u"CodPrazo"_s, cod);
    const QVariantHash linha = TCondpagDaoImpl(conexao_).LinhaDoCadastro(cod);
    const QString op = estado_.Opcao;
    // An unknown code is what an insertion needs and what the other modes refuse; a known one is
    // the reverse.
    if (linha.isEmpty()) {
        if (op == u"I"_s)
            return true;
        return recusa(u"Código não cadastrado."_s, true);
    }
    if (op == u"I"_s)
        return recusa(u"Código já cadastrado."_s, true);
    // The term may have been stored after the list was loaded, hence one reload in the same order
    // before trying again.
    if (!localiza(cod)) {
        Reabrir(estado_.OrdemDescricao);
        localiza(cod);
    }
    // The row just read takes the place of the list's copy, which may be older, and is what
    // PMostraDados then shows.
    if (estado_.LinhaAtual())
        estado_.Linhas[estado_.Atual] = linha;
    // The fields are filled only while the description is empty, so a further pass over the same
    // code, as at OK, does not overwrite what was typed.
    if (visao_.Texto(u"Descricao"_s).isEmpty())
        PMostraDados();
    if (op == u"A"_s) {
        PCamposNaoEnabled();
        alteraMostrado(true);
    } else if (op == u"E"_s) {
        if (FExisteMovimento()) {
            TMessageUtil::MostrarAlerta(u"O prazo de pagamento não pode ser alterado ou excluído porque existem "
                                        "movimentos referentes a ele e/ou cadastros que o utilizam"_s);
            BtCancelarClick();
            // BtOkClick calls this check first, so false also keeps it from going on with a mode
            // that has just been cancelled.
            return false;
        }
        if (FExistePrazoEmCliente()) {
            TMessageUtil::MostrarAlerta(
                u"Existe um ou mais clientes associado(s) a este prazo.\rA exclusão não será permitida."_s);
            BtCancelarClick();
            return false;
        }
        if (cod == kAVistaCdPra) {
            TMessageUtil::MostrarAlerta(u"O cadastro \"À VISTA\" não pode ser excluído."_s);
            PCamposLimpa();
            visao_.Habilitar(u"CodPrazo"_s, true);
            visao_.Focar(u"CodPrazo"_s);
            return false;
        }
        // In this mode leaving the code is what deletes: PExclui asks for confirmation, and the
        // code is opened again for the next term. The result is true even when the user declines.
        PExclui(false);
        PCamposNaoEnabled();
        visao_.Habilitar(u"CodPrazo"_s, true);
        visao_.Focar(u"CodPrazo"_s);
    } else if (op == u"C"_s) {
        visao_.Mostrar(u"BtAnterior"_s, true);
        visao_.Mostrar(u"BtProximo"_s, true);
        visao_.Habilitar(u"BtAnterior"_s, true);
        visao_.Habilitar(u"BtProximo"_s, true);
        pesquisa_.PTestaPermissao();
        visao_.Focar(u"BtProximo"_s);
        PCamposNaoEnabled();
        visao_.Habilitar(u"CodPrazo"_s, false);
        visao_.Habilitar(u"BtOk"_s, false);
        // From here on a change or deletion acts on this term at once instead of asking for a
        // code.
        estado_.RegistroNaTela = true;
    }
    return true;
}

void TMotorCadCdPra::CodPrazoExit()
{
    if (estado_.UltimaTecla == kEnterMotorCdPra)
        CodPrazoExit2();
}

bool TMotorCadCdPra::DescricaoExit2()
{
    if (!visao_.Habilitado(u"Descricao"_s))
        return true;
    const QString foco = visao_.Focado();
    // Leaving towards Cancel or Exit gives no warning, yet the answer is still false, so nothing
    // goes on with an unchecked description.
    if (foco == u"BtCancelar"_s || foco == u"BtSair"_s)
        return false;
    if (visao_.Texto(u"Descricao"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Descrição não pode ficar em branco."_s);
        estado_.UltimaTecla = 0;
        visao_.Focar(u"Descricao"_s);
        return false;
    }
    return true;
}

void TMotorCadCdPra::DescricaoExit()
{
    if (estado_.UltimaTecla == kEnterMotorCdPra)
        DescricaoExit2();
}

void TMotorCadCdPra::PSincronizaConvenio()
{
    // The check box has no value of its own: it is "S" exactly when the group stands on index 1,
    // "Convênio".
    visao_.DefinirTexto(u"cbUtilizaConvenio"_s, visao_.Indice(u"TipoVenda"_s) == 1 ? u"S"_s : u"N"_s);
}

void TMotorCadCdPra::TipoVendaClick()
{
    PSincronizaConvenio();
}

void TMotorCadCdPra::cbUtilizaConvenioClick()
{
    // A click on the box is overruled at once by the sale type, which is the only way to change
    // it.
    PSincronizaConvenio();
}

void TMotorCadCdPra::ProximoCod()
{
    // Reading again first lets terms stored by other users count towards the highest code.
    Reabrir(false);
    int maior = 0;
    for (const QVariantHash& l : estado_.Linhas) {
        bool ok = false;
        // Codes that are not numbers are passed over. With "007", "012" and "A1" the highest is 12
        // and "013" is proposed.
        const int n = db::TextoDaLinha(l, u"CODPRAZO"_s).trimmed().toInt(&ok);
        if (ok && n > maior)
            maior = n;
    }
    // The right-most three digits: after "999" comes "000", which the code
    // check then reports as taken.
    visao_.DefinirTexto(u"CodPrazo"_s, FStrZero(QString::number(maior + 1), 3).right(3));
    if (visao_.Habilitado(u"CodPrazo"_s))
        visao_.Focar(u"CodPrazo"_s);
}

// ------------------------------------------------------------ rules

bool TMotorCadCdPra::FExisteMovimento()
{
    // Goes by the code in the edit, not by the current row, so the edit must hold the term in
    // question. Unlike the client check below, an error here reaches the caller.
    return consultas_.TabelaQueUsaPrazo(codigo()).has_value();
}

bool TMotorCadCdPra::FExistePrazoEmCliente()
{
    try {
        return consultas_.PrazoEmCliente(codigo());
    } catch (const std::exception&) {
        // A failed look-up counts as a link: the deletion is refused.
        return true;
    }
}

bool TMotorCadCdPra::FPrazoSemCartaoConvenio()
{
    // Mind the reversed sense: true means that no card or agreement uses the term, so it may be
    // deleted.
    return !consultas_.PrazoEmCartaoConvenio(codigo());
}

bool TMotorCadCdPra::FValidaDesativacao()
{
    // Only a ticked box on a term with a code needs the look-up; anything else passes.
    if (visao_.Texto(u"chkPrazoDesativado"_s) != u"S"_s || codigo().isEmpty())
        return true;
    const auto vinculos = consultas_.VinculosDoPrazo(codigo());
    if (vinculos.isEmpty())
        return true;
    QStringList cartoes, convenios, financeiras, clientes;
    for (const auto& v : vinculos) {
        const QString entrada = v.Codigo.trimmed() + u" - "_s + v.Descricao.trimmed();
        const QString entidade = v.Entidade.trimmed();
        // The entity names are compared exactly, "CARTÃO" with its accent and "CONVENIO" without.
        // A link of any other entity still refuses the deactivation but is not listed in the
        // message.
        if (entidade == u"CARTÃO"_s)
            cartoes << entrada;
        else if (entidade == u"CONVENIO"_s)
            convenios << entrada;
        else if (entidade == u"FINANCEIRA"_s)
            financeiras << entrada;
        else if (entidade == u"CLIENTE"_s)
            clientes << entrada;
    }
    QString m = u"O prazo não pode ser desativado pois está vinculado a cartões, clientes, financeiras e/ou "
                "convênios. "_s + u'\r';
    const std::pair<QString, const QStringList*> listas[] = {
        {u"Cartões: "_s, &cartoes},
        {u"Convenios: "_s, &convenios},
        {u"Financeiras: "_s, &financeiras},
        {u"Clientes: "_s, &clientes},
    };
    // Kinds without links get no line. Two cards give "Cartões: 1 - X, 2 - Y." followed by a line
    // break.
    for (const auto& [rotulo, lista] : listas)
        if (!lista->isEmpty())
            m += rotulo + lista->join(u", "_s) + u"."_s + u'\r';
    TMessageUtil::MostrarAlerta(m);
    estado_.UltimaTecla = 0;
    visao_.Focar(u"chkPrazoDesativado"_s);
    return false;
}

bool TMotorCadCdPra::PodeExcluirMostrado()
{
    // Makes the same three checks as the deletion mode but leaves mode and fields alone, so the
    // caller decides what follows a refusal.
    if (FExisteMovimento()) {
        TMessageUtil::MostrarAlerta(u"O prazo de pagamento não pode ser alterado ou excluído porque existem "
                                    "movimentos referentes a ele e/ou cadastros que o utilizam."_s);
        return false;
    }
    if (FExistePrazoEmCliente()) {
        TMessageUtil::MostrarAlerta(
            u"Existe um ou mais clientes associado(s) a este prazo.\rA exclusão não será permitida."_s);
        return false;
    }
    if (codigo() == kAVistaCdPra) {
        TMessageUtil::MostrarAlerta(u"Cadastro \"À VISTA\" não pode ser excluído."_s);
        return false;
    }
    return true;
}

// ------------------------------------------------------------ deletion

void TMotorCadCdPra::PExclui(bool DaGrade)
{
    // Forgets the last key before any message appears, so that a field losing the focus to it does
    // not run its Enter check.
    estado_.UltimaTecla = 0;
    const QString cod = codigo();
    if (cod == kAVistaCdPra) {
        TMessageUtil::MostrarAlerta(u"O cadastro \"À VISTA\" não pode ser excluído."_s);
        return;
    }
    // Stands here rather than with the callers' checks, so it holds for a deletion from the grid
    // as well.
    if (!FPrazoSemCartaoConvenio()) {
        TMessageUtil::MostrarInformacao(u"O prazo de pagamento não pode ser excluído porque existe Administradora de "
                                        "Cartão/Convênio utilizando o mesmo."_s);
        return;
    }
    if (TMessageUtil::Perguntar(u"Confirma a exclusão deste prazo de pagamento?"_s)) {
        try {
            TGravacaoCondPag(conexao_, integracao_).Exclui(cod);
            // The row leaves the list only after the deletion has succeeded, as an exception skips
            // this. The index then falls on the next row, or on the new last one: removing index 4
            // of five rows gives min(4, 3) = 3.
            if (localiza(cod)) {
                estado_.Linhas.removeAt(estado_.Atual);
                estado_.Atual =
                    estado_.Linhas.isEmpty() ? -1 : qMin(estado_.Atual, int(estado_.Linhas.size()) - 1);
            }
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    }
    if (DaGrade)
        return;
    // Reached after a refusal by the user or an error too. The current row is shown either way:
    // the neighbour after a deletion, the same term otherwise.
    if (estado_.RegistroNaTela) {
        PMostraDados();
        visao_.Habilitar(u"BtProximo"_s, true);
        visao_.Habilitar(u"BtAnterior"_s, true);
        visao_.Focar(u"BtProximo"_s);
        pesquisa_.PTestaPermissao();
    } else {
        PCamposLimpa();
        PCamposEnabled();
        visao_.Habilitar(u"CodPrazo"_s, true);
        visao_.Focar(u"CodPrazo"_s);
    }
}

// ------------------------------------------------------------ saving

QVariantHash TMotorCadCdPra::linhaDosCampos(bool Alteracao)
{
    // On a change the code is not part of the row; BtOkClick passes it to Altera separately.
    QVariantHash l;
    if (!Alteracao)
        l.insert(u"CODPRAZO"_s, codigo());
    l.insert(u"DESCRICAO"_s, visao_.Texto(u"Descricao"_s).trimmed().toUpper());
    // The column keeps eight characters.
    l.insert(u"DESCPRIVENC"_s, visao_.Texto(u"DescPriVenc"_s).left(8));
    cronograma_.Preencher(l);
    // Rounded to whole hundredths before storing: "12,346" becomes 1234.6, then 1235, and is saved
    // as 12.35.
    for (const auto& [edit, coluna] : kValoresCdPra)
        l.insert(QString::fromLatin1(coluna),
                 double(qRound64(lerValorCdPra(visao_.Texto(QString::fromLatin1(edit))) * 100)) / 100);
    for (const auto& [caixa, coluna] : kCaixasCdPra)
        l.insert(QString::fromLatin1(coluna), visao_.Texto(QString::fromLatin1(caixa)) == u"S"_s ? u"S"_s : u"N"_s);
    l.insert(u"FORMAPGTOOUTROS"_s, visao_.Texto(u"chkOutros"_s) == u"S"_s ? 1 : 0);
    // The reverse of PMostraDados: index 0 stores 3 and index 2 stores 5. An insertion without a
    // choice stores -1 + 3 = 2, which the group cannot show; a later change finds it in
    // TipoVendaAnterior and writes it back unchanged.
    const int escolha = visao_.Indice(u"TipoVenda"_s);
    if (escolha >= 0)
        l.insert(u"TIPOVENDA"_s, escolha + 3);
    else if (!Alteracao)
        l.insert(u"TIPOVENDA"_s, escolha + 3);
    else if (estado_.TipoVendaAnterior >= 0)
        l.insert(u"TIPOVENDA"_s, estado_.TipoVendaAnterior);
    // else: a stored NULL stays as it was.
    integracaoCondPag_.PreencherGravacao(l, Alteracao);
    return l;
}

void TMotorCadCdPra::BtOkClick()
{
    // The first check that fails ends the save, having given its own warning. CodPrazoExit2 does
    // more than check: in deletion mode with the code open, it is the step that deletes.
    if (!CodPrazoExit2() || !DescricaoExit2() || !cronograma_.ValidaCampos() ||
        !integracaoCondPag_.ValidarGravacao() || !FValidaDesativacao())
        return;
    const QString op = estado_.Opcao;
    if ((op == u"I"_s || op == u"A"_s) && !cronograma_.ValidaGravacao())
        return;
    // Last chance to bring the check box in line with the sale type before linhaDosCampos reads
    // both.
    PSincronizaConvenio();
    if (op == u"I"_s) {
        try {
            TGravacaoCondPag(conexao_, integracao_).Inclui(linhaDosCampos(false));
        } catch (const std::exception& e) {
            // Nothing was kept: the mode and what was typed stay.
            TMessageUtil::MostrarErro(MensagemDe(e));
            return;
        }
        Reabrir(estado_.OrdemDescricao);
        PMostraModo();
        // Clearing empties the code too, so the next one can be proposed only afterwards.
        PCamposLimpa();
        ProximoCod();
        visao_.Focar(u"CodPrazo"_s);
    } else if (op == u"A"_s) {
        // Taken before the fields are cleared, both to name the row to update and to find it again
        // after the reload.
        const QString cod = codigo();
        try {
            // False means that no row has this code any more; the mode and the typed values stay,
            // as after an error.
            if (!TGravacaoCondPag(conexao_, integracao_).Altera(cod, linhaDosCampos(true))) {
                TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
                return;
            }
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
            return;
        }
        Reabrir(estado_.OrdemDescricao);
        localiza(cod);
        // A term changed from the consultation goes back there; otherwise the mode goes on and
        // waits for the next code. PCamposNaoEnabled closes the code too, so it has to be opened
        // after that call.
        if (estado_.RegistroNaTela) {
            pesquisa_.Voltacons();
        } else {
            PMostraModo();
            PCamposLimpa();
            PCamposNaoEnabled();
            visao_.Habilitar(u"BtOk"_s, true);
            visao_.Habilitar(u"CodPrazo"_s, true);
            visao_.Focar(u"CodPrazo"_s);
        }
    } else if (op == u"E"_s) {
        // Nothing is deleted here: a confirmed deletion has already happened in CodPrazoExit2, and
        // this only makes the window ready for what comes next.
        if (estado_.RegistroNaTela) {
            pesquisa_.Voltacons();
        } else {
            PMostraModo();
            PCamposLimpa();
            visao_.Habilitar(u"CodPrazo"_s, true);
            visao_.Focar(u"CodPrazo"_s);
        }
    }
}
