/*
 * Drives the seller register without touching a widget: the screen is read and written through
 * visao_ by control name, while estado_ holds the mode letter, the loaded rows and the index of
 * the current one. A mode button sets the letter and PExecutaOpcao arranges the controls for it;
 * FValidaCodigo then finds the typed seller and shows, opens or deletes it. BtOkClick runs the
 * field checks, gathers the columns with PGravaCampos and hands them to gravacao_, after which
 * Reabrir reloads the rows. FormCreate has to run first, because it loads the rows and the
 * parameters that the checks and control sets depend on.
 */
#include "registers/partners/motor_cad_vende.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "registers/partners/controles_cad_vende.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/visao_cad_vende.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/tratamento_offline.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSemVendedoresCadVende = u"Não existem vendedores cadastrados!"_s;
const QString kAtencaoCadVende = u"Atenção"_s;
const QString kAlertaCadVende = u"Alerta"_s;
// The middle part of both masks is 1 here; defineTipoPessoa swaps it for 0 when the text about to
// be shown is bare digits from a row.
const QString kMascaraCpfCadVende = u"999.999.999-99;1;_"_s;
const QString kMascaraCnpjCadVende = u"99.999.999/9999-99;1;_"_s;
const QString kNotaListaCadVende = u"OBS: Listagem limitada a 10 registros por vez."_s;

// The 27 states whose registrations have a check-digit rule here; another
// code (ESTADOS may hold more) takes any registration.
const QStringList kEstadosInscCadVende = {
    u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s, u"GO"_s,
    u"MA"_s, u"MG"_s, u"MT"_s, u"MS"_s, u"PA"_s, u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s,
    u"RJ"_s, u"RN"_s, u"RS"_s, u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s,
};

// The route edits and their columns: CodRota, CodRota2 ... CodRota9 and
// CodRota0 for CODROTA10.
QList<QPair<QString, QString>> rotasCadVende()
{
    // Clearing, showing, enabling and saving all walk this list, so a route added here reaches
    // them together. The tenth pair is appended by hand because its edit ends in 0 while its
    // column ends in 10, which the loop's numbering cannot produce.
    QList<QPair<QString, QString>> r{{u"CodRota"_s, u"CODROTA"_s}};
    for (int i = 2; i <= 9; ++i)
        r.append({u"CodRota"_s + QString::number(i), u"CODROTA"_s + QString::number(i)});
    r.append({u"CodRota0"_s, u"CODROTA10"_s});
    return r;
}

// Swaps the seven letters of "CodRota" for "MostraRota" and keeps the suffix: CodRota gives
// MostraRota, CodRota2 gives MostraRota2 and CodRota0 gives MostraRota0. The argument must start
// with that prefix.
QString rotuloRotaCadVende(const QString& CodRota)
{
    return u"MostraRota"_s + CodRota.mid(7);
}

// A document as typed, without its punctuation.
QString documentoCadVende(QString Texto)
{
    // The underscore goes too, since it is the masks' filler for places not yet typed:
    // "123.456.789-__" comes out as "123456789", and its length then tells that the document is
    // incomplete.
    Texto.remove(u'.').remove(u'-').remove(u'/').remove(u'_');
    return Texto.trimmed();
}

// The commission as typed ("1.234,50" or "1234.5").
double numeroCadVende(QString Texto)
{
    Texto = Texto.trimmed();
    // Dots are dropped as thousands separators only when a comma is present: "1.234,50" becomes
    // 1234.50. Without a comma the dot is the decimal point, so "1234.5" stays 1234.5. An empty
    // text gives 0.
    if (Texto.contains(u','))
        Texto.remove(u'.').replace(u',', u'.');
    return Texto.toDouble();
}

QString textoLinhaCadVende(const QVariantHash& Linha, const char* Coluna)
{
    return db::TextoDaLinha(Linha, QString::fromLatin1(Coluna));
}

// "HHMMSS" as the masked edit shows it.
QString horaNaTelaCadVende(const QString& Gravada)
{
    const QString h = Gravada.trimmed();
    if (h.isEmpty())
        return QString();
    // A short value is filled with zeros on the right, so "0830" becomes "083000" and shows as
    // 08:30:00; anything beyond six characters is cut. A blank value returned earlier, so it does
    // not turn into midnight on screen.
    const QString d = h.leftJustified(6, u'0').left(6);
    return d.left(2) + u':' + d.mid(2, 2) + u':' + d.mid(4, 2);
}

}  // namespace

TMotorCadVende::TMotorCadVende(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                               ITiposVendedor& Tipos, IEnderecosVendedor& Enderecos, IPesquisaVendedores& Pesquisa)
    : visao_(Visao),
      estado_(Estado),
      conexao_(Conexao),
      tipos_(Tipos),
      enderecos_(Enderecos),
      pesquisa_(Pesquisa),
      consultas_(Conexao),
      gravacao_(Conexao, Tipos)
{
}

const QStringList& TMotorCadVende::camposDados()
{
    // Built once, on the first call, and shared by PCamposEnabled and PCamposNaoEnabled.
    // CodVendedor is left out on purpose: whether the code is open depends on the mode, and the
    // callers set it themselves after the list has been applied.
    static const QStringList campos = [] {
        QStringList c = {
            u"Desativado"_s, u"Nome"_s,          u"Endereco"_s,       u"Bairro"_s,         u"CodCidade"_s,
            u"MostraCidade"_s, u"Estado"_s,      u"Cep"_s,            u"btnCep"_s,         u"CodPraca"_s,
            u"MostraPraca"_s, u"Telefone"_s,     u"Comissao"_s,       u"HoraIni"_s,        u"HoraFim"_s,
            u"EMail"_s,      u"InscEst"_s,       u"RG"_s,             u"TipoVendedor"_s,   u"Senha"_s,
            u"lblSenha"_s,   u"BtIncluiCidade"_s, u"BtIncluiPraca"_s, u"CodTipoPes"_s,     u"MostraTipoPes"_s,
            u"CGCCPF"_s,     u"ckMudaPrecoPDV"_s, u"CodSupervisor"_s, u"MostraSupervisor"_s,
            u"LinksForcaVendaPrepostos"_s, u"CodEmpresa"_s, u"MostraEmpresa"_s, u"CBPrecoVendedor"_s,
            u"CodBarras"_s,
        };
        for (const auto& [edit, coluna] : rotasCadVende())
            c << edit << rotuloRotaCadVende(edit);
        return c;
    }();
    return campos;
}

QString TMotorCadVende::codigoNaTela() const
{
    return visao_.Texto(u"CodVendedor"_s).trimmed();
}

// ------------------------------------------------------------ life of the window

void TMotorCadVende::FormCreate()
{
    estado_.Opcao.clear();
    // Loads the rows before anything is shown; with no current row yet, the first one becomes
    // current.
    Reabrir();
    const auto parametros = ParametrosDaConexao(conexao_);
    if (const auto parapdv = parametros->RetornaParapdv()) {
        estado_.NetworkMarketing = parapdv->GetNetworkmarketing().trimmed() == u"S"_s;
        estado_.UsaPrecoVendedor = parapdv->GetUsaprecodovendedor().trimmed() == u"S"_s;
    }
    // These settings belong to the logged-in branch, unlike the other parameter objects, which are
    // asked for without one.
    if (const auto paramdav = parametros->RetornaParamdav(ValoresLogin().FilialLogada)) {
        estado_.Usavendedor2 = paramdav->GetUsavendedor2().trimmed();
        estado_.ControlaVendedorVenda = paramdav->GetControlaVendedorVenda() == 1;
    } else {
        // Without parameters for the branch both settings are switched off explicitly, so the
        // password is not demanded on their account.
        estado_.Usavendedor2.clear();
        estado_.ControlaVendedorVenda = false;
    }
    if (const auto paracad = parametros->RetornaParacad()) {
        estado_.FarmaciaPopular = paracad->GetControlafarmaciapopular().trimmed() == u"S"_s;
        bloqueiaIeInvalida_ = paracad->GetBloqieinvcli().trimmed() == u"S"_s;
        integracao_ = paracad->GetUsarinteg().trimmed() == u"S"_s;
    }
    // A value of 1 means a repeated document is tolerated: FValidaCGCCPF still shows its warning
    // but lets the save go on. With another value the repeated document is refused.
    if (const auto parafat = parametros->RetornaParafat())
        aceitaCgcCpfRepetido_ = parafat->GetBloqueiacpfcgc() == 1;
    estado_.VinculoFornecedor = false;
    estado_.MetasPorValor = false;
    // The hook may be unset, so both flags get their default just above and the hook, when there
    // is one, can overwrite them in estado_. Assigning the defaults after the call would wipe what
    // it read.
    if (LerConfiguracaoInstalacao)
        LerConfiguracaoInstalacao(estado_);
    // The offline state can only be asked of a TSQLConnection; with another kind of connection the
    // flag is left as it was. It becomes true for a station that works offline and is not the
    // server.
    if (auto* sql = dynamic_cast<TSQLConnection*>(conexao_)) {
        TTratamentoOffline offline(sql);
        offlineForaServidor_ = offline.UtilizaOffline() && !offline.EhServidor();
    }
    visao_.Mostrar(u"SenhaFarmPop"_s, estado_.FarmaciaPopular);
    visao_.Mostrar(u"lblSenhaFarmPop"_s, estado_.FarmaciaPopular);
    visao_.DefinirItens(u"MostraTipoPes"_s, {u"Física"_s, u"Jurídica"_s});
    // Until the person type is known the document has no mask and room for 14 characters, enough
    // for either kind.
    visao_.DefinirMascara(u"CGCCPF"_s, QString(), 14);
    enderecos_.FormCreate();
    tipos_.FormCreate();
    PCamposNaoEnabled();
    // Comes after the parameters are read, because the password label is highlighted only under
    // ControlaVendedorVenda.
    PDestacaObrigatorios();
}

void TMotorCadVende::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
    // A mode set before the window is shown is kept; only an empty one brings the idle state.
    if (estado_.Opcao.isEmpty())
        HabilitaOpcao();
    visao_.Mostrar(u"GbRotas"_s, true);
}

void TMotorCadVende::FormActivate()
{
    enderecos_.FormActivate();
}

void TMotorCadVende::FormClose()
{
    estado_.Opcao.clear();
    estado_.RegistroNaTela = false;
    estado_.Linhas.clear();
    // The same mark Reabrir uses for an empty list, so index and rows agree once the rows are
    // dropped.
    estado_.Atual = -1;
}

bool TMotorCadVende::Localizar(const QString& CodVendedor)
{
    // Moves the current row only on a match and leaves it where it was on a miss. Stored codes are
    // trimmed but the argument is compared as it comes, so callers must pass the complete code, as
    // FValidaCodigo does after formatting it.
    for (int i = 0; i < estado_.Linhas.size(); ++i)
        if (textoLinhaCadVende(estado_.Linhas[i], "CODVENDEDOR").trimmed() == CodVendedor) {
            estado_.Atual = i;
            return true;
        }
    return false;
}

void TMotorCadVende::Reabrir()
{
    // The current seller is remembered by code, not by index, because a reload can shift
    // positions: if a row now sorts before the one at index 5, the same seller is found again at
    // 6. When that seller is gone the first row stays current, and an empty list gives -1.
    const QString atual = estado_.LinhaAtual() ? textoLinhaCadVende(*estado_.LinhaAtual(), "CODVENDEDOR").trimmed()
                                               : QString();
    estado_.Linhas = consultas_.Todos();
    estado_.Atual = estado_.Linhas.isEmpty() ? -1 : 0;
    if (!atual.isEmpty())
        Localizar(atual);
}

// ------------------------------------------------------------ modes and control sets

void TMotorCadVende::HabilitaOpcao()
{
    // The idle state: no mode and no record on screen. Clearing RegistroNaTela matters to the next
    // mode button, since PExecutaOpcao would otherwise act on the old record at once instead of
    // asking for a code.
    estado_.Opcao.clear();
    estado_.RegistroNaTela = false;
    visao_.DefinirStatus(0, QString());
    visao_.DefinirStatus(1, QString());
    PCamposNaoEnabled();
    for (const char* b : {"BtOk", "BtCancelar", "BtAnterior", "BtProximo"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    const auto botoes = [this](bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista) {
        visao_.Habilitar(u"BtInc"_s, Inc);
        visao_.Habilitar(u"BtAlt"_s, Alt);
        visao_.Habilitar(u"BtExc"_s, Exc);
        visao_.Habilitar(u"BtCons"_s, Cons);
        visao_.Habilitar(u"BtPesq"_s, Pesq);
        visao_.Habilitar(u"BtLista"_s, Lista);
    };
    // Level 3 opens all the mode buttons, level 2 all but deletion, and level 1 only consultation
    // and search. Another value changes none of them, so they keep the state they had.
    const QString n = visao_.NivelAcesso();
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
    // Runs after the access level so that it prevails: even at level 3 such a station can consult
    // but not include, alter or delete.
    if (offlineForaDoServidor())
        for (const char* b : {"BtInc", "BtAlt", "BtExc"})
            visao_.Habilitar(QString::fromLatin1(b), false);
}

void TMotorCadVende::PTestaPermissao()
{
    HabilitaAlteracaoPorNivel(visao_, visao_.NivelAcesso());
    // As in HabilitaOpcao, the offline limit is applied after the level so that the level cannot
    // open these buttons again.
    if (offlineForaDoServidor())
        for (const char* b : {"BtAlt", "BtExc", "btMeta"})
            visao_.Habilitar(QString::fromLatin1(b), false);
}

void TMotorCadVende::PExecutaOpcao()
{
    // Starts from everything closed, so each mode below has to open only what it needs and nothing
    // is left open from the previous one.
    PCamposNaoEnabled();
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const char* b : {"BtAlt", "BtExc", "BtCons", "BtPesq", "BtInc", "BtLista"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    // Has to come before the branches, because PCamposLimpa empties the code that is passed here.
    tipos_.ReabrirListas(codigoNaTela());
    const QString op = estado_.Opcao;
    // The waiting state shared by alteration, deletion and consultation when no record is on
    // screen: an empty form with the code as the one open edit. FValidaCodigo takes over from
    // there.
    const auto esperaCodigo = [this] {
        PCamposLimpa();
        visao_.Habilitar(u"CodVendedor"_s, true);
        visao_.Focar(u"CodVendedor"_s);
    };
    if (op == u"I"_s) {
        visao_.DefinirStatus(0, u"Inclusão"_s);
        visao_.DefinirStatus(1, u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s, true);
        PCamposLimpa();
        PCamposEnabled();
        // The code stays closed in inclusion because gravacao_.Inclui returns it at the save. It
        // also makes FValidaCodigo pass without a look-up.
        visao_.Habilitar(u"CodVendedor"_s, false);
        visao_.Habilitar(u"BtOk"_s, true);
        // PCamposLimpa has just set these lists to no selection, so the first entry is chosen only
        // after it.
        visao_.DefinirIndice(u"TipoVendedor"_s, 0);
        visao_.DefinirIndice(u"CBPrecoVendedor"_s, 0);
        visao_.Focar(u"Nome"_s);
    } else if (op == u"A"_s) {
        visao_.DefinirStatus(0, u"Alteração"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        // Altering the record being browsed goes straight to its fields. The browse buttons are
        // closed so that the current row cannot change beneath the values being edited.
        if (estado_.RegistroNaTela) {
            PCamposEnabled();
            visao_.Habilitar(u"CodVendedor"_s, false);
            visao_.Habilitar(u"BtAnterior"_s, false);
            visao_.Habilitar(u"BtProximo"_s, false);
            visao_.Habilitar(u"btMeta"_s, !codigoNaTela().isEmpty() && !offlineForaDoServidor());
            visao_.Focar(u"Nome"_s);
        } else {
            esperaCodigo();
        }
        tipos_.PAjustaTipoPreposto();
    } else if (op == u"E"_s) {
        visao_.DefinirStatus(0, u"Exclusão"_s);
        if (estado_.RegistroNaTela) {
            // With a record on screen the deletion starts at once. PExclui leaves the screen in
            // its own final state, so nothing more may be arranged here afterwards.
            PExclui(false);
            return;
        }
        esperaCodigo();
        visao_.Habilitar(u"BtOk"_s, true);
    } else if (op == u"C"_s) {
        visao_.DefinirStatus(0, u"Consulta"_s);
        visao_.Habilitar(u"BtOk"_s, false);
        esperaCodigo();
    }
    // Left to the end so that the type helper works on the type index the branches above have
    // settled.
    tipos_.PAjustaTipoVendedor();
}

void TMotorCadVende::PCamposEnabled()
{
    // Both answers come from the type now on screen, so the data must already be shown when this
    // runs; FValidaCodigo calls PMostraDados first for that reason.
    const bool comSenha = tipos_.TipoComSenha();
    const bool rede = tipos_.TipoSelecionado() == u"R"_s;
    for (const QString& c : camposDados()) {
        if (c == u"Senha"_s || c == u"lblSenha"_s)
            visao_.Habilitar(c, comSenha);
        else if (c == u"Comissao"_s)
            visao_.Habilitar(c, !rede);
        else
            visao_.Habilitar(c, true);
    }
    // Follows the loop because these controls have their own rule and only open when one of the
    // two settings is on.
    if (estado_.NetworkMarketing || estado_.VinculoFornecedor)
        tipos_.PHabilitaNetworkMarketing(true);
}

void TMotorCadVende::PCamposNaoEnabled()
{
    for (const QString& c : camposDados())
        visao_.Habilitar(c, false);
    // These controls are not in camposDados, so they are closed by name. Closing CodVendedor has
    // an effect beyond the screen: FValidaCodigo and BtOkClick read its enabled state to know
    // whether a code is still to be checked.
    for (const char* c : {"btMeta", "CodVendedor", "CodVendedorResponsavel", "MostraVendedorResponsavel"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    tipos_.PHabilitaNetworkMarketing(false);
}

void TMotorCadVende::PCamposLimpa()
{
    for (const char* c : {"CodVendedor", "Nome", "Endereco", "Bairro", "CodCidade", "Estado", "Cep", "CodPraca",
                          "Telefone", "Comissao", "EMail", "InscEst", "RG", "Senha", "SenhaFarmPop", "CodSupervisor",
                          "HoraIni", "HoraFim", "CodEmpresa", "CodFornec", "MostraFornec", "CodBarras",
                          "CodVendedorResponsavel", "LinksForcaVendaPrepostos", "CodTipoPes", "CGCCPF"})
        visao_.DefinirTexto(QString::fromLatin1(c), QString());
    for (const auto& [edit, coluna] : rotasCadVende()) {
        visao_.DefinirTexto(edit, QString());
        visao_.DefinirIndice(rotuloRotaCadVende(edit), -1);
    }
    for (const char* c : {"MostraCidade", "MostraPraca", "MostraSupervisor", "MostraEmpresa",
                          "MostraVendedorResponsavel", "MostraTipoPes", "CBPrecoVendedor", "TipoVendedor"})
        visao_.DefinirIndice(QString::fromLatin1(c), -1);
    // The mask of the last seller's person type is removed, so that the next document may be of
    // either kind.
    visao_.DefinirMascara(u"CGCCPF"_s, QString(), 14);
    // The two switches go to "N" rather than to empty; through PGravaCampos a new seller is thus
    // saved as active unless the user marks it otherwise.
    visao_.DefinirTexto(u"Desativado"_s, u"N"_s);
    visao_.DefinirTexto(u"ckMudaPrecoPDV"_s, u"N"_s);
    // Forgets the document of the last row shown, which FValidaCGCCPF would otherwise take as the
    // one to compare with.
    estado_.CgcCpfLido.clear();
    tipos_.Limpar();
    enderecos_.Limpar();
}

void TMotorCadVende::PDestacaObrigatorios(const QString& Extra)
{
    // Labels of the fields that must be filled in. Extra adds one for the moment, such as the
    // state registration of a legal person.
    QStringList negrito = {u"lblNome"_s, u"lblTpPessoa"_s, u"lblCnpjCpf"_s, u"lblBairro"_s, u"lblEstado"_s};
    if (!Extra.isEmpty())
        negrito << Extra;
    if (estado_.ControlaVendedorVenda)
        negrito << u"lblSenha"_s;
    // Goes through the known control names and sets each label both ways, highlighted or plain. A
    // second call without Extra therefore undoes the first: changing from J to F takes the
    // highlight off lblInscEst.
    for (const std::string_view nome : controlesCadVende::Nomes) {
        const QString rotulo = QString::fromLatin1(nome.data(), qsizetype(nome.size()));
        if (rotulo.startsWith(u"lbl"_s))
            visao_.DestacarRotulo(rotulo, negrito.contains(rotulo));
    }
}

void TMotorCadVende::PMostraDados()
{
    // With no current row the screen is left as it is. The pointer is used to the end of the
    // method, so the rows must not be reloaded in between.
    const QVariantHash* l = estado_.LinhaAtual();
    if (!l)
        return;
    for (const char* c : {"GbRotas", "CodPraca", "MostraPraca", "CodEmpresa", "MostraEmpresa"})
        visao_.Mostrar(QString::fromLatin1(c), true);
    const auto campo = [&](const char* Controle, const char* Coluna) {
        visao_.DefinirTexto(QString::fromLatin1(Controle), textoLinhaCadVende(*l, Coluna).trimmed());
    };
    campo("CodVendedor", "CODVENDEDOR");
    campo("Nome", "NOME");
    campo("Endereco", "ENDERECO");
    campo("Bairro", "BAIRRO");
    campo("Estado", "ESTADO");
    campo("CodCidade", "CODCIDADE");
    campo("Cep", "CEP");
    campo("CodPraca", "CODPRACA");
    // Written with two decimals and a comma, without a thousands separator: 1234.5 shows as
    // "1234,50", which numeroCadVende reads back as the same value.
    visao_.DefinirTexto(u"Comissao"_s,
                        QString::number(db::RealDaLinha(*l, u"COMISSAO"_s), 'f', 2).replace(u'.', u','));
    campo("EMail", "EMAIL");
    campo("InscEst", "INSCEST");
    campo("RG", "RG");
    campo("Senha", "SENHATRANSF");
    campo("SenhaFarmPop", "SENHAFARMPOP");
    campo("CodSupervisor", "CODSUPERVISOR");
    campo("CodFornec", "CODFORNEC");
    campo("CodBarras", "CODBARRASVEND");
    visao_.DefinirTexto(u"HoraIni"_s, horaNaTelaCadVende(textoLinhaCadVende(*l, "HORAINI")));
    visao_.DefinirTexto(u"HoraFim"_s, horaNaTelaCadVende(textoLinhaCadVende(*l, "HORAFIM")));

    const QString documento = textoLinhaCadVende(*l, "CGCCPF");
    // Kept as stored so that an alteration can tell whether the document was changed; an unchanged
    // one must not be reported as already registered by its own row.
    estado_.CgcCpfLido = documento;
    const QString digitos = documentoCadVende(documento);
    if (digitos.isEmpty()) {
        visao_.DefinirIndice(u"MostraTipoPes"_s, -1);
        visao_.DefinirTexto(u"CodTipoPes"_s, QString());
        visao_.DefinirTexto(u"CGCCPF"_s, QString());
    } else {
        // The kind is taken from the length, 11 digits for F and 14 for J, and its mask is set
        // before the text goes in. The second argument is false because the text has no
        // punctuation.
        if (digitos.size() == 11)
            defineTipoPessoa(u"F"_s, false);
        else if (digitos.size() == 14)
            defineTipoPessoa(u"J"_s, false);
        visao_.DefinirTexto(u"CGCCPF"_s, digitos);
    }
    // The column says active and the control says deactivated, so the value is inverted. Only "N"
    // marks the seller as deactivated; a blank column counts as active.
    visao_.DefinirTexto(u"Desativado"_s, textoLinhaCadVende(*l, "ATIVO").trimmed() == u"N"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"Telefone"_s, FFormataTelefone(FSomenteDigitos(textoLinhaCadVende(*l, "TELEFONE"))));
    for (const auto& [edit, coluna] : rotasCadVende())
        visao_.DefinirTexto(edit, db::TextoDaLinha(*l, coluna).trimmed());
    visao_.DefinirTexto(u"ckMudaPrecoPDV"_s,
                        textoLinhaCadVende(*l, "MUDAPRECOPDV").trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    campo("CodEmpresa", "CODEMPRESA");
    tipos_.Mostrar(*l);
    enderecos_.Mostrar(*l);
    // CodVendedor was filled in above, so the lists are reopened for the seller now shown and not
    // for the previous one.
    tipos_.ReabrirListas(codigoNaTela());
    visao_.Mostrar(u"GbRotas"_s, true);
}

void TMotorCadVende::Voltacons()
{
    visao_.Mostrar(u"PainelDados"_s, true);
    visao_.Mostrar(u"PainelPesquisa"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    visao_.Habilitar(u"BtVoltar"_s, false);
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtSair", "btnVideoTrei", "BtOk",
                          "BtCancelar", "BtAnterior", "BtProximo", "BtEtiqueta", "btMeta", "CodTipoPes",
                          "MostraTipoPes", "CGCCPF", "ckMudaPrecoPDV"})
        visao_.Mostrar(QString::fromLatin1(c), true);
    visao_.Mostrar(u"btnImportar"_s, estado_.NetworkMarketing);
    // The order counts: everything is closed, the row is shown, the access level opens what it
    // allows, and only then are the buttons that make no sense while browsing closed again.
    PCamposNaoEnabled();
    PMostraDados();
    PTestaPermissao();
    for (const char* b : {"BtInc", "BtPesq", "BtLista", "BtCons", "BtOk"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    visao_.Habilitar(u"BtAnterior"_s, true);
    visao_.Habilitar(u"BtProximo"_s, true);
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"btMeta"_s, !offlineForaDoServidor());
    // A browsing mode of its own. BtOkClick does nothing in it, and because RegistroNaTela is set,
    // the alteration and deletion buttons act on the seller shown without asking for its code.
    estado_.Opcao = u"P"_s;
    estado_.RegistroNaTela = true;
    tipos_.ReabrirListas(codigoNaTela());
    visao_.Focar(u"BtProximo"_s);
}

QVariantHash TMotorCadVende::PGravaCampos()
{
    const auto texto = [this](const char* Controle) { return visao_.Texto(QString::fromLatin1(Controle)); };
    // Takes the colons out for the column: "12:30:00" is saved as "123000". BtOkClick has run
    // validaHora by then, so the edit holds a complete time.
    const auto hora = [&](const char* Controle) {
        QString h = texto(Controle).trimmed();
        h.remove(u':');
        return FStrZero(h, 6);
    };
    QVariantHash l;
    l.insert(u"NOME"_s, texto("Nome"));
    l.insert(u"ENDERECO"_s, texto("Endereco"));
    l.insert(u"BAIRRO"_s, texto("Bairro"));
    l.insert(u"ESTADO"_s, texto("Estado"));
    l.insert(u"CODCIDADE"_s, texto("CodCidade"));
    l.insert(u"CEP"_s, FSomenteDigitos(texto("Cep")));
    l.insert(u"COMISSAO"_s, numeroCadVende(texto("Comissao")));
    l.insert(u"HORAINI"_s, hora("HoraIni"));
    l.insert(u"HORAFIM"_s, hora("HoraFim"));
    QString documento = texto("CGCCPF");
    l.insert(u"CGCCPF"_s, documento.remove(u'-').remove(u'/').remove(u'.'));
    l.insert(u"TELEFONE"_s, FSomenteDigitos(texto("Telefone")));
    l.insert(u"EMAIL"_s, texto("EMail"));
    l.insert(u"INSCEST"_s, texto("InscEst"));
    l.insert(u"RG"_s, texto("RG"));
    l.insert(u"CODPRACA"_s, texto("CodPraca"));
    for (const auto& [edit, coluna] : rotasCadVende())
        l.insert(coluna, visao_.Texto(edit));
    l.insert(u"MUDAPRECOPDV"_s, texto("ckMudaPrecoPDV") == u"S"_s ? u"S"_s : u"N"_s);
    // The inverse of what PMostraDados does: a marked Desativado is saved as ATIVO "N", and
    // anything else as "S".
    l.insert(u"ATIVO"_s, texto("Desativado") == u"S"_s ? u"N"_s : u"S"_s);
    l.insert(u"CODEMPRESA"_s, texto("CodEmpresa"));
    l.insert(u"CODBARRASVEND"_s, texto("CodBarras"));
    // Without the parameter the edit is hidden, so the column is left out of the map instead of
    // being sent with the hidden value.
    if (estado_.FarmaciaPopular)
        l.insert(u"SENHAFARMPOP"_s, texto("SenhaFarmPop"));
    // A type that keeps no password sends an empty one, so a seller changed to such a type does
    // not carry the old password along.
    l.insert(u"SENHATRANSF"_s, tipos_.TipoComSenha() ? texto("Senha") : QString());
    // The type's columns: TIPOVENDEDOR, CODSUPERVISOR, the responsible
    // seller, the links, CODFORNEC and PRECOVENDEDOR.
    tipos_.PreencherGravacao(l);
    return l;
}

// ------------------------------------------------------------ buttons

void TMotorCadVende::BtIncClick()
{
    // Inclusion needs no existing row, so unlike the other mode buttons it does not look at the
    // list first.
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

void TMotorCadVende::BtAltClick()
{
    // An empty list is read once more before the user is told there are no sellers, since the
    // first one may have been saved elsewhere after this list was loaded. The deletion,
    // consultation and search buttons do the same.
    if (estado_.Vazio())
        Reabrir();
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TMotorCadVende::BtExcClick()
{
    if (estado_.Vazio())
        Reabrir();
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCadVende::BtConsClick()
{
    if (estado_.Vazio())
        Reabrir();
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
}

void TMotorCadVende::BtPesqClick()
{
    if (estado_.Vazio())
        Reabrir();
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    pesquisa_.BtPesqClick();
}

void TMotorCadVende::BtListaClick()
{
    pesquisa_.BtListaClick();
}

void TMotorCadVende::BtCancelarClick()
{
    // Must come before the two calls below: PCamposLimpa empties the code passed here, and
    // HabilitaOpcao clears the mode tested here.
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        tipos_.PCancelaComissaoNivel(codigoNaTela());
    PCamposLimpa();
    HabilitaOpcao();
}

void TMotorCadVende::BtSairClick()
{
    visao_.Fechar();
}

void TMotorCadVende::BtProximoClick()
{
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    // Browsing goes round with a beep at the turn: with three rows, index 2 is followed by 0.
    if (estado_.Atual + 1 < estado_.Linhas.size()) {
        ++estado_.Atual;
    } else {
        estado_.Atual = 0;
        visao_.Beep();
    }
    PMostraDados();
}

void TMotorCadVende::BtAnteriorClick()
{
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemVendedoresCadVende);
        return;
    }
    // The mirror of BtProximoClick: from index 0 the last row comes next, index 2 of three rows.
    if (estado_.Atual > 0) {
        --estado_.Atual;
    } else {
        estado_.Atual = int(estado_.Linhas.size()) - 1;
        visao_.Beep();
    }
    PMostraDados();
}

void TMotorCadVende::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(dynamic_cast<TSQLConnection*>(conexao_), u"CADVENDE"_s);
}

void TMotorCadVende::voltaDaGravacao()
{
    // A seller reached by browsing is shown again. One reached by typing its code leaves
    // RegistroNaTela false, so the same mode starts over and asks for the next code.
    if (estado_.RegistroNaTela && estado_.LinhaAtual())
        Voltacons();
    else
        PExecutaOpcao();
}

void TMotorCadVende::BtOkClick()
{
    const QString op = estado_.Opcao;
    if (op == u"E"_s || op == u"C"_s) {
        // The deletion and the consultation run from the code.
        if (visao_.Habilitado(u"CodVendedor"_s))
            FValidaCodigo();
        return;
    }
    if (op != u"I"_s && op != u"A"_s)
        return;
    // In these two modes a closed document edit passes at once, so the check asks for something
    // only when the data fields are open.
    if (!FValidaCGCCPF())
        return;
    if (visao_.Habilitado(u"CodVendedor"_s) && !FValidaCodigo())
        return;
    // Stops at the first check that fails, which has already shown its message, so the user deals
    // with one problem at a time. The order here is the order in which the messages appear.
    if (!FValidaNome() || !FValidaTipoPessoa() || !enderecos_.FValidaCidade() || !FValidaEstado() ||
        !FValidaComissao() || !FValidaInscEst() || !enderecos_.FValidaFilial() || !FValidaBairro() ||
        !FValidaHoraIni() || !FValidaHoraFim() || !FValidaEmail() || !FValidaCodBarras() ||
        !tipos_.ValidarGravacao())
        return;
    // A seller of type P depends on another seller, so the responsible one has to be named before
    // the save.
    if (tipos_.TipoSelecionado() == u"P"_s && visao_.Texto(u"CodVendedorResponsavel"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O campo Vendedor Responsável não pode ficar vazio."_s);
        visao_.Focar(u"CodVendedorResponsavel"_s);
        return;
    }
    // With the branch's seller control every seller that keeps a password
    // needs one; the other types can neither type nor keep one.
    if ((tipos_.TipoSelecionado() == u"C"_s || (estado_.ControlaVendedorVenda && tipos_.TipoComSenha())) &&
        visao_.Texto(u"Senha"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"A senha não pode ficar em branco."_s);
        if (visao_.Habilitado(u"Senha"_s))
            visao_.Focar(u"Senha"_s);
        return;
    }
    // The columns are read from the screen once, before the write, and both branches below use the
    // same map.
    const QVariantHash linha = PGravaCampos();
    try {
        if (op == u"I"_s) {
            const QString cod = gravacao_.Inclui(linha, integracao_);
            // The new code goes on screen before PExecutaOpcao, which passes it to the type helper
            // and then clears the form for another inclusion, since the mode is still "I".
            visao_.DefinirTexto(u"CodVendedor"_s, cod);
            Reabrir();
            PExecutaOpcao();
            return;
        }
        gravacao_.Altera(codigoNaTela(), linha, integracao_);
    } catch (const std::exception& e) {
        // Nothing was kept: the mode and what was typed stay for another try.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // Reabrir finds the altered seller again by its code, so a return to browsing shows the values
    // just saved.
    Reabrir();
    voltaDaGravacao();
}

// ------------------------------------------------------------ leaving a field

void TMotorCadVende::CodVendedorExit()
{
    // Only Enter sets off the check; leaving with the mouse or another key passes unchecked. The
    // key is then forgotten, so a later exit cannot take it for a new Enter.
    if (estado_.UltimaTecla == kEnter)
        FValidaCodigo();
    estado_.UltimaTecla = 0;
}

void TMotorCadVende::NomeExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaNome();
}

void TMotorCadVende::EstadoExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaEstado();
}

void TMotorCadVende::ComissaoExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaComissao();
}

void TMotorCadVende::InscEstExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaInscEst();
}

void TMotorCadVende::BairroExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaBairro();
}

void TMotorCadVende::HoraIniExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaHoraIni();
}

void TMotorCadVende::HoraFimExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaHoraFim();
}

void TMotorCadVende::CodBarrasExit()
{
    // The field is optional, so an empty one is passed over without a query.
    if (estado_.UltimaTecla == kEnter && !visao_.Texto(u"CodBarras"_s).trimmed().isEmpty())
        FValidaCodBarras();
}

void TMotorCadVende::EMailExit()
{
    if (estado_.UltimaTecla == kEnter && (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s))
        FValidaEmail();
}

void TMotorCadVende::CGCCPFExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaCGCCPF();
}

void TMotorCadVende::CodTipoPesExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaTipoPessoa();
}

// ------------------------------------------------------------ person type

void TMotorCadVende::defineTipoPessoa(const QString& Tipo, bool MascaraLiteral)
{
    // Anything other than F is treated as J, so callers pass one of the two. The type edit, the
    // list and the mask are set together to keep them in agreement.
    const bool fisica = Tipo == u"F"_s;
    QString mascara = fisica ? kMascaraCpfCadVende : kMascaraCnpjCadVende;
    if (!MascaraLiteral)
        mascara.replace(u";1;"_s, u";0;"_s);
    // Written only when it differs, so that if the edit reports the change back to
    // CodTipoPesChange, the second pass finds the value equal and the exchange ends. A typed "f"
    // is replaced by "F" in this way.
    if (visao_.Texto(u"CodTipoPes"_s) != Tipo)
        visao_.DefinirTexto(u"CodTipoPes"_s, Tipo);
    visao_.DefinirIndice(u"MostraTipoPes"_s, fisica ? 0 : 1);
    visao_.DefinirMascara(u"CGCCPF"_s, mascara, fisica ? 11 : 14);
}

void TMotorCadVende::CodTipoPesChange()
{
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed().toUpper();
    if (tipo == u"F"_s) {
        defineTipoPessoa(tipo, true);
        PDestacaObrigatorios();
    } else if (tipo == u"J"_s) {
        defineTipoPessoa(tipo, true);
        PDestacaObrigatorios(u"lblInscEst"_s);
    } else {
        // An incomplete or unknown type only clears the list; the mask and the document already
        // typed are left alone.
        visao_.DefinirIndice(u"MostraTipoPes"_s, -1);
    }
}

void TMotorCadVende::MostraTipoPesChange()
{
    const int i = visao_.Indice(u"MostraTipoPes"_s);
    // Taking the choice back empties the type and the document together, because the document's
    // mask and check depend on the type.
    if (i < 0) {
        visao_.DefinirTexto(u"CGCCPF"_s, QString());
        visao_.DefinirTexto(u"CodTipoPes"_s, QString());
        return;
    }
    // The digits are taken before the type changes, as CodTipoPesChange puts a new mask on the
    // edit. In an alteration they are written back afterwards, cut to 14 characters.
    const QString documento = documentoCadVende(visao_.Texto(u"CGCCPF"_s));
    visao_.DefinirTexto(u"CodTipoPes"_s, i == 0 ? u"F"_s : u"J"_s);
    CodTipoPesChange();
    if (estado_.Opcao == u"A"_s)
        visao_.DefinirTexto(u"CGCCPF"_s, documento.left(14));
}

void TMotorCadVende::MostraTipoPesClick()
{
    // Enter, Esc or a key code from 37 to 40 as the last key leaves the focus in the list;
    // otherwise a click moves on to the document.
    const int t = estado_.UltimaTecla;
    if (t == kEnter || t == kEsc || (t >= 37 && t <= 40))
        return;
    if (visao_.Indice(u"MostraTipoPes"_s) < 0) {
        // A click with nothing chosen takes the first entry, and the change handler is called
        // directly so that type and mask follow it.
        visao_.DefinirIndice(u"MostraTipoPes"_s, 0);
        MostraTipoPesChange();
    }
    visao_.Focar(u"CGCCPF"_s);
}

void TMotorCadVende::MostraTipoPesEnter()
{
    // The list always offers both kinds, whatever a search left in it.
    if (visao_.Itens(u"MostraTipoPes"_s).size() != 2)
        visao_.DefinirItens(u"MostraTipoPes"_s, {u"Física"_s, u"Jurídica"_s});
}

void TMotorCadVende::CGCCPFEnter()
{
    // The mask follows the list each time the edit is entered, in its form with punctuation, which
    // replaces the bare-digit form PMostraDados may have set.
    const int i = visao_.Indice(u"MostraTipoPes"_s);
    if (i == 0)
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCpfCadVende, 11);
    else if (i == 1)
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCnpjCadVende, 14);
    else
        visao_.DefinirMascara(u"CGCCPF"_s, QString(), 14);
}

void TMotorCadVende::CGCCPFChange()
{
    // Typing only fills the edit: the kind follows from the digits when the
    // document is checked.
}

bool TMotorCadVende::RGKeyPress(QChar Tecla)
{
    // True accepts the key: digits, unaccented letters, and the control codes 8 (backspace) and 13
    // (carriage return). Dots and dashes are turned away.
    const char16_t c = Tecla.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == 8 || c == 13;
}

// ------------------------------------------------------------ field checks

bool TMotorCadVende::FValidaCodigo()
{
    // A closed code edit means the code is already settled or will come from the save, so there is
    // nothing to check.
    if (!visao_.Habilitado(u"CodVendedor"_s))
        return true;
    if (visao_.Texto(u"CodVendedor"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código não pode ficar em branco!"_s);
        visao_.Focar(u"CodVendedor"_s);
        return false;
    }
    // Brought to the four-character form before the search, because Localizar compares whole
    // codes, and shown that way to the user.
    const QString cod = FStrZero(visao_.Texto(u"CodVendedor"_s).trimmed(), 4);
    visao_.DefinirTexto(u"CodVendedor"_s, cod);
    const QString op = estado_.Opcao;
    bool achou = Localizar(cod);
    if (!achou) {
        // A seller saved meanwhile at another workstation counts too.
        Reabrir();
        achou = Localizar(cod);
    }
    // One comparison covers both refusals: in inclusion a code that exists is wrong, in the other
    // modes one that does not. After either message the edit is emptied for another try.
    if (achou == (op == u"I"_s)) {
        TMessageUtil::MostrarAlerta(achou ? u"Código já cadastrado!"_s : u"Código não cadastrado!"_s);
        visao_.DefinirTexto(u"CodVendedor"_s, QString());
        visao_.Focar(u"CodVendedor"_s);
        return false;
    }
    if (!achou)
        return true;
    PMostraDados();
    // The fields are opened after the row is shown, because the password and commission rules look
    // at the type on screen. RegistroNaTela is not set here, so after the save another code is
    // asked for.
    if (op == u"A"_s) {
        PCamposEnabled();
        visao_.Habilitar(u"CodVendedor"_s, false);
        visao_.Focar(u"Nome"_s);
        visao_.Habilitar(u"btMeta"_s, !offlineForaDoServidor());
        tipos_.PAjustaTipoPreposto();
    } else if (op == u"E"_s) {
        PExclui(false);
    } else if (op == u"C"_s) {
        visao_.Habilitar(u"BtOk"_s, false);
        visao_.Habilitar(u"BtAnterior"_s, true);
        visao_.Habilitar(u"BtProximo"_s, true);
        PTestaPermissao();
        PCamposNaoEnabled();
        visao_.Focar(u"BtProximo"_s);
        // From here on the seller counts as being browsed, which lets the alteration and deletion
        // buttons work on it directly.
        estado_.RegistroNaTela = true;
        visao_.Habilitar(u"btMeta"_s, !offlineForaDoServidor());
    }
    return true;
}

bool TMotorCadVende::FValidaNome()
{
    // A field that is closed passes. Several of the checks below begin this way, so BtOkClick can
    // run them whatever the type has closed.
    if (!visao_.Habilitado(u"Nome"_s))
        return true;
    if (visao_.Texto(u"Nome"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O nome do vendedor não pode ficar em branco!"_s);
        visao_.Focar(u"Nome"_s);
        return false;
    }
    return true;
}

bool TMotorCadVende::FValidaTipoPessoa()
{
    if (!visao_.Habilitado(u"CodTipoPes"_s))
        return true;
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed().toUpper();
    // Going from the empty type edit to its list is a normal way to choose, so no message is shown
    // while the focus is there.
    const bool noCombo = visao_.Focado() == u"MostraTipoPes"_s;
    if (tipo.isEmpty()) {
        if (noCombo)
            return true;
        TMessageUtil::MostrarAlerta(u"Tipo de pessoa não pode ficar em branco!"_s, nullptr, kAtencaoCadVende);
        visao_.Focar(u"CodTipoPes"_s);
        return false;
    }
    if (tipo == u"F"_s || tipo == u"J"_s) {
        defineTipoPessoa(tipo, true);
        visao_.Focar(u"CGCCPF"_s);
        return true;
    }
    if (!noCombo) {
        TMessageUtil::MostrarAlerta(u"Tipo de pessoa inválido!"_s, nullptr, kAtencaoCadVende);
        visao_.DefinirTexto(u"CodTipoPes"_s, QString());
        visao_.Focar(u"CodTipoPes"_s);
    }
    return true;
}

bool TMotorCadVende::FValidaCGCCPF()
{
    if (!visao_.Habilitado(u"CGCCPF"_s))
        return true;
    const QString documento = documentoCadVende(visao_.Texto(u"CGCCPF"_s));
    if (documento.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O CNPJ/CPF não pode ficar em branco!"_s);
        visao_.Focar(u"CGCCPF"_s);
        return false;
    }
    QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed().toUpper();
    // Only a known type can tell that digits are missing: nine digits are too short for F, and
    // twelve are enough for F but too short for J.
    if ((tipo == u"F"_s && documento.size() <= 10) || (tipo == u"J"_s && documento.size() < 14)) {
        TMessageUtil::MostrarAlerta(u"CNPJ/CPF incompleto!"_s, nullptr, kAtencaoCadVende);
        visao_.Focar(u"CGCCPF"_s);
        return false;
    }
    if (tipo != u"F"_s && tipo != u"J"_s) {
        tipo.clear();
        // With no type chosen, the length decides, 11 for F and 14 for J. The mask is set first
        // and the digits are written again so that they show under it.
        if (documento.size() == 11 || documento.size() == 14) {
            tipo = documento.size() == 11 ? u"F"_s : u"J"_s;
            defineTipoPessoa(tipo, true);
            visao_.DefinirTexto(u"CGCCPF"_s, documento);
        }
    }
    if (!tipo.isEmpty() && !FValidaCPFCNPJ(documento, tipo)) {
        TMessageUtil::MostrarAlerta(tipo == u"F"_s ? u"CPF Inválido!"_s : u"CNPJ Inválido!"_s, nullptr,
                                    kAtencaoCadVende);
        visao_.Focar(u"CGCCPF"_s);
        return false;
    }
    // A new seller's document is always looked up. In an alteration it is looked up only if it
    // differs from the stored one, both without punctuation, so that adding dots and dashes is not
    // taken for a change.
    const bool testa =
        estado_.Opcao == u"I"_s || (estado_.Opcao == u"A"_s && documento != documentoCadVende(estado_.CgcCpfLido));
    if (testa && consultas_.CgcCpfCadastrado(documento)) {
        TMessageUtil::MostrarAlerta(u"CPF/CNPJ já cadastrado!"_s);
        if (!aceitaCgcCpfRepetido_) {
            visao_.Focar(u"CGCCPF"_s);
            return false;
        }
    }
    return true;
}

bool TMotorCadVende::FValidaEstado()
{
    if (!visao_.Habilitado(u"Estado"_s))
        return true;
    const QString uf = visao_.Texto(u"Estado"_s).trimmed();
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s, nullptr, kAlertaCadVende);
        visao_.Focar(u"Estado"_s);
        return false;
    }
    if (!consultas_.EstadoCadastrado(uf)) {
        TMessageUtil::MostrarAlerta(u"O estado não está cadastrado."_s, nullptr, kAlertaCadVende);
        visao_.DefinirTexto(u"Estado"_s, QString());
        visao_.Focar(u"Estado"_s);
        return false;
    }
    return true;
}

bool TMotorCadVende::FValidaComissao()
{
    if (!visao_.Habilitado(u"Comissao"_s))
        return true;
    // Negative values are refused; zero passes, and so does an empty edit, which reads as 0.
    if (numeroCadVende(visao_.Texto(u"Comissao"_s)) < 0) {
        TMessageUtil::MostrarAlerta(u"Comissão não pode ser menor que zero!"_s);
        visao_.DefinirTexto(u"Comissao"_s, QString());
        visao_.Focar(u"Comissao"_s);
        return false;
    }
    return true;
}

bool TMotorCadVende::FValidaInscEst()
{
    const QString ie = visao_.Texto(u"InscEst"_s);
    // Any text containing "ISENT", in upper or lower case, is accepted as an exemption, and a
    // natural person needs no state registration.
    if (ie.toUpper().contains(u"ISENT"_s) || visao_.Texto(u"CodTipoPes"_s).trimmed().toUpper() == u"F"_s)
        return true;
    const QString uf = visao_.Texto(u"Estado"_s).trimmed().toUpper();
    // The check-digit rule depends on the state, so without one the state check answers instead,
    // with its own message and focus.
    if (uf.isEmpty())
        return FValidaEstado();
    if (!ie.trimmed().isEmpty()) {
        if (!kEstadosInscCadVende.contains(uf) || FValidaInscricaoEstadual(ie, uf))
            return true;
        TMessageUtil::MostrarAlerta(u"Inscrição estadual inválida para o estado!"_s, nullptr, kAtencaoCadVende);
        visao_.Focar(u"InscEst"_s);
        // The parameter decides what an invalid number means: without it the user is warned and
        // the number stays, with it the edit is emptied and the save is refused.
        if (!bloqueiaIeInvalida_)
            return true;
        visao_.DefinirTexto(u"InscEst"_s, QString());
        return false;
    }
    // The same parameter governs a blank registration, which is refused when it is on and only
    // pointed out when it is off.
    if (bloqueiaIeInvalida_) {
        TMessageUtil::MostrarAlerta(u"Inscrição estadual não pode ficar em branco!"_s, nullptr, kAtencaoCadVende);
        visao_.Focar(u"InscEst"_s);
        return false;
    }
    TMessageUtil::MostrarAlerta(u"Atenção: Inscrição estadual está em branco!"_s, nullptr, kAtencaoCadVende);
    return true;
}

bool TMotorCadVende::FValidaBairro()
{
    if (visao_.Texto(u"Bairro"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O bairro é obrigatório!"_s);
        visao_.Focar(u"Bairro"_s);
        return false;
    }
    return true;
}

bool TMotorCadVende::validaHora(const QString& Controle, const QString& Mensagem)
{
    // The masked edit's blanks count as zeros: an empty time is midnight.
    QStringList partes = visao_.Texto(Controle).split(u':');
    // Missing parts are added so that three always remain to be filled, even when the edit holds
    // no colon at all.
    while (partes.size() < 3)
        partes << QString();
    // Blanks become zeros and short parts are filled on the right: " 8:3 :" turns into 08, 30 and
    // 00. The completed text is written back before it is judged, so the user sees what was
    // checked and PGravaCampos reads the full time.
    for (QString& p : partes)
        p = p.replace(u' ', u'0').leftJustified(2, u'0');
    const QString hora = partes.mid(0, 3).join(u':');
    visao_.DefinirTexto(Controle, hora);
    if (partes.size() == 3 && QTime::fromString(hora, u"HH:mm:ss"_s).isValid())
        return true;
    TMessageUtil::MostrarAlerta(Mensagem);
    visao_.Focar(Controle);
    return false;
}

bool TMotorCadVende::FValidaHoraIni()
{
    return validaHora(u"HoraIni"_s, u"Horário de inínio de almoço inválido!"_s);
}

bool TMotorCadVende::FValidaHoraFim()
{
    return validaHora(u"HoraFim"_s, u"Horário do fim de almoço inválido!"_s);
}

bool TMotorCadVende::FValidaEmail()
{
    const QString email = visao_.Texto(u"EMail"_s).trimmed();
    if (email.isEmpty() || TFuncoes::ValidarEmail(email))
        return true;
    TMessageUtil::MostrarAlerta(u"O e-mail informado não é válido ou possui caracteres especiais."_s);
    visao_.Focar(u"EMail"_s);
    return false;
}

bool TMotorCadVende::FValidaCodBarras()
{
    const QString barras = visao_.Texto(u"CodBarras"_s).trimmed();
    // The code on screen is passed along so that the seller's own bar code does not count as
    // taken.
    if (barras.isEmpty() || !consultas_.CodBarrasDeOutro(barras, codigoNaTela()))
        return true;
    TMessageUtil::MostrarAlerta(u"Código de barras já cadastrado."_s);
    visao_.DefinirTexto(u"CodBarras"_s, QString());
    visao_.Focar(u"CodBarras"_s);
    return false;
}

// ------------------------------------------------------------ deletion

namespace {

// Never returns: the message lists the linked names one per line, followed by the note on the
// limit, and travels as an Exception that PExclui turns into an alert.
[[noreturn]] void recusaVinculoCadVende(const QString& Texto, const QStringList& Vinculos)
{
    throw Exception(Texto + u"\n\n"_s + Vinculos.join(u'\n') + u"\n\n"_s + kNotaListaCadVende);
}

}  // namespace

void TMotorCadVende::PVerificaVinculoTecnico(const QString& CodVendedor)
{
    // Returns quietly when nothing is linked; otherwise the refusal is thrown, so the statements
    // after the call in PExclui run only for an unlinked seller.
    const QStringList tecnicos = consultas_.TecnicosVinculados(CodVendedor);
    if (!tecnicos.isEmpty())
        recusaVinculoCadVende(u"O vendedor não pode ser excluído porque está vinculado ao(s) técnico(s) abaixo:"_s,
                              tecnicos);
}

void TMotorCadVende::PVerificaVinculoCliente(const QString& CodVendedor)
{
    const QStringList clientes = consultas_.ClientesVinculados(CodVendedor);
    if (!clientes.isEmpty())
        recusaVinculoCadVende(u"O vendedor não pode ser excluído porque está vinculado ao(s) cliente(s) abaixo:"_s,
                              clientes);
}

bool TMotorCadVende::FPodeExcluir(const QString& CodVendedor)
{
    QString lista;
    if (consultas_.TemPedido(CodVendedor))
        lista += u",pedido"_s;
    if (consultas_.TemOrcamento(CodVendedor))
        lista += u",orçamento"_s;
    if (consultas_.TemNotaFiscal(CodVendedor))
        lista += u",Nota fiscal"_s;
    if (lista.isEmpty())
        return true;
    // Each kind found was added with a comma in front, so the first one is cut: ",pedido,Nota
    // fiscal" reads "pedido,Nota fiscal" in the question.
    lista.remove(0, 1);
    if (TMessageUtil::Perguntar(u"Processo abortado. Existe(m) "_s + lista +
                                u" para este vendedor, deseja desativa-lo? "_s)) {
        try {
            gravacao_.Desativa(CodVendedor);
            Reabrir();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    }
    // Cancelling first clears RegistroNaTela. BtExcClick then waits for another code; with the
    // flag still set it would start the deletion of the same seller again. The result is false
    // whether or not the seller was deactivated.
    BtCancelarClick();
    BtExcClick();
    return false;
}

void TMotorCadVende::PExclui(bool DaGrade)
{
    // Copied at the start because the paths below may clear the screen. The checks go from the
    // links that forbid the deletion, through the documents that offer deactivation instead, to
    // the user's confirmation.
    const QString cod = codigoNaTela();
    try {
        PVerificaVinculoTecnico(cod);
        PVerificaVinculoCliente(cod);
    } catch (const Exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        BtCancelarClick();
        return;
    }
    if (!FPodeExcluir(cod))
        return;
    if (TMessageUtil::Perguntar(u"Confirma a exclusão deste vendedor?"_s)) {
        try {
            gravacao_.Exclui(cod, integracao_);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        // Reloads after a failed deletion as well, so the list shows what the database really
        // holds. If the seller is gone, the first row becomes current.
        Reabrir();
    }
    // When called from the search grid, the screen of this window is left untouched.
    if (DaGrade)
        return;
    // With the last seller deleted there is no row to show or ask for, so the window goes back to
    // idle.
    if (estado_.Vazio()) {
        PCamposLimpa();
        HabilitaOpcao();
        return;
    }
    voltaDaGravacao();
}

// ------------------------------------------------------------ keys

void TMotorCadVende::clicaSeDisponivel(const QString& Botao, void (TMotorCadVende::*Acao)())
{
    // The keys obey the buttons: whatever the mode, the access level or the offline limit has
    // closed cannot be reached from the keyboard either.
    if (visao_.Habilitado(Botao) && visao_.Visivel(Botao))
        (this->*Acao)();
}

TMotorCadVende::TTecla TMotorCadVende::FormKeyDown(int Tecla)
{
    // Recorded before the key is handled, because the exit handlers decide by it whether to check
    // the field being left.
    estado_.UltimaTecla = Tecla;
    switch (Tecla) {
    case kEnter:
        return visao_.Focado() == u"GridVendedor"_s ? TTecla::NaoTratada : TTecla::ProximoControle;
    case kEsc:
        // Esc undoes one layer at a time: an open address list, then the search panel, then the
        // current mode. The window itself closes only when none of them is left.
        if (enderecos_.EscFechaLista())
            return TTecla::Tratada;
        if (pesquisa_.PainelVisivel()) {
            pesquisa_.BtVoltarClick();
            return TTecla::Tratada;
        }
        if (estado_.RegistroNaTela || !estado_.Opcao.isEmpty()) {
            PCamposLimpa();
            HabilitaOpcao();
        } else {
            visao_.Fechar();
        }
        return TTecla::Tratada;
    case kSetaAcima: {
        const QString focado = visao_.Focado();
        // In an open list, the grid and these two combos the up arrow moves the selection, so it
        // is left to the control; elsewhere it goes back one field.
        if (!visao_.ListaAberta().isEmpty() || focado == u"GridVendedor"_s || focado == u"CBPrecoVendedor"_s ||
            focado == u"MostraTipoPes"_s)
            return TTecla::NaoTratada;
        return TTecla::ControleAnterior;
    }
    case kF2:
        clicaSeDisponivel(u"BtInc"_s, &TMotorCadVende::BtIncClick);
        return TTecla::Tratada;
    // Function key codes are consecutive, so kF2 + 1 is F3 and the cases below continue from
    // there.
    case kF2 + 1:
        clicaSeDisponivel(u"BtAlt"_s, &TMotorCadVende::BtAltClick);
        return TTecla::Tratada;
    case kF2 + 2:
        clicaSeDisponivel(u"BtExc"_s, &TMotorCadVende::BtExcClick);
        return TTecla::Tratada;
    case kF2 + 3:
        clicaSeDisponivel(u"BtCons"_s, &TMotorCadVende::BtConsClick);
        return TTecla::Tratada;
    case kF2 + 4:
        clicaSeDisponivel(u"BtLista"_s, &TMotorCadVende::BtListaClick);
        return TTecla::Tratada;
    case kF2 + 6:
        clicaSeDisponivel(u"BtPesq"_s, &TMotorCadVende::BtPesqClick);
        return TTecla::Tratada;
    case kF9:
        // The shortcut to the postal code works only in inclusion, where the status hint announces
        // it. The hint is written again with the same text but its last argument false, as the
        // user has now followed it.
        if (estado_.Opcao == u"I"_s) {
            visao_.Focar(u"Cep"_s);
            visao_.DefinirStatus(1, visao_.Status(1), false);
        }
        return TTecla::Tratada;
    default:
        return TTecla::NaoTratada;
    }
}
