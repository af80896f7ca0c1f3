/*
 * Drives a customer registration window: which controls are shown, opened, cleared and focused,
 * according to the mode, the user's level, the settings and the branch. The mode is the letter in
 * estado_.Opcao, empty when idle; the button handlers set it and call PExecutaOpcao, which
 * prepares the fields, and PVoltaStatus closes them and goes back to idle through HabilitaOpcao.
 * Controls are addressed by name through visao_, while porta_ carries out the window's other work,
 * such as status texts, loading a record or deleting it. FormCreate and then FormActivate must run
 * before the rest, because they load the flags the other methods read.
 */
#include "registers/customers/motor_cad_clie.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"
#include "rotinas/diarios/tratamento_offline.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QDate>
#include <exception>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// This text and the next one are used as tab identifiers: they are passed to MostrarAba and
// compared with the tab name received by PageClienteChange and AbaEnter. They have to stay equal
// to the names the view uses, or the comparisons stop matching.
const QString kDadosIniciaisMotor = u"Dados Iniciais"_s;
const QString kCamposPessoaisMotor = u"Campos Pessoais"_s;
const QString kAbortarMotor = u"Deseja realmente abortar esta operação?"_s;
const QString kF7Motor = u"Para procurar pelo CNPJ/CPF tecle F7"_s;
constexpr int kQtdCamposLivres = 10;

// Gives null when the connection is null or is not a TSQLConnection, since the pointer form of
// dynamic_cast does not throw.
TSQLConnection* sqlMotor(TCustomConnection* Conexao)
{
    return dynamic_cast<TSQLConnection*>(Conexao);
}

// Asked for again at each use instead of being kept in a member, because FormCloseQuery destroys
// the shared instance.
TParametrosBO* parametrosMotor(TCustomConnection* Conexao)
{
    return TParametrosBO::getInstancia(sqlMotor(Conexao));
}

// The settings have one getter per free field, so the number is mapped here to let the callers
// loop from 1 to kQtdCamposLivres. Any number outside 1 to 9 reads the tenth field; raising the
// constant to 11 without a new case would show the tenth caption twice.
QString campoLivreMotor(const TParacad& P, int N)
{
    switch (N) {
    case 1: return P.GetCampolivreclie1();
    case 2: return P.GetCampolivreclie2();
    case 3: return P.GetCampolivreclie3();
    case 4: return P.GetCampolivreclie4();
    case 5: return P.GetCampolivreclie5();
    case 6: return P.GetCampolivreclie6();
    case 7: return P.GetCampolivreclie7();
    case 8: return P.GetCampolivreclie8();
    case 9: return P.GetCampolivreclie9();
    default: return P.GetCampolivreclie10();
    }
}

// The record's controls that open for editing without a rule of their own.
const QStringList kCamposSemRegra = {
    u"BtIncluirFoto"_s, u"Dt_Cadastro"_s, u"Dt_ValCad"_s, u"Nome"_s, u"PrazoProtesto"_s, u"NomeFantasia"_s,
    u"Endereco"_s, u"edtNumero"_s, u"edtComplemento"_s, u"EnderecoCob"_s, u"edtNumeroCob"_s, u"EnderecoEnt"_s,
    u"edtNumeroEnt"_s, u"edtComplementoEnt"_s, u"Bairro"_s, u"BairroCob"_s, u"BairroEnt"_s, u"Estado"_s,
    u"EstadoCob"_s, u"EstadoEnt"_s, u"CodCidade"_s, u"CodCidadeCob"_s, u"CodCidadeEnt"_s, u"MostraCidade"_s,
    u"BtIncluiCidade"_s, u"Cep"_s, u"CepCob"_s, u"CepEnt"_s, u"btCep"_s, u"btCepCob"_s, u"btCepEnt"_s, u"Fone"_s,
    u"Fax"_s, u"CodOpCel"_s, u"btOperadora"_s, u"PrefixCelular"_s, u"Celular"_s, u"Contato"_s, u"CodTipoPes"_s,
    u"MostraTipoPes"_s, u"InscEst"_s, u"DocEstrangeiro"_s, u"chkEnderecoUnico"_s, u"btnRecuperaCPFCNPJ"_s,
    u"CodClasCli"_s, u"CodSegmento"_s, u"CodRota"_s, u"MostraRota"_s, u"CodTranspt"_s, u"MostraTransportadora"_s,
    u"CodVendend1"_s, u"CodVendend2Landix"_s, u"MostraVendedorLandix"_s, u"edtSUFRAMA"_s, u"CodPrazo"_s,
    u"Dt_Nascimento"_s, u"RetemPisConfis"_s, u"CarenciaDebitoPDV"_s, u"RetemIss"_s, u"edtAliqIRRFProd"_s,
    u"edtAliqIRRFServc"_s, u"ContribuinteICMS"_s, u"EMail"_s, u"HomePage"_s, u"TipoCliente"_s,
    u"MostraTipoCliente"_s, u"ProtestarCliente"_s, u"OptanteSimples"_s, u"BtIncPrazoForma"_s,
    u"grpTPOPadraoPrevenda"_s, u"edtTPOPadraoPrevenda"_s, u"cmbTPOPadraoPrevenda"_s, u"btGruposProduto"_s,
    u"cmbCaracTrib"_s, u"cmbRegime"_s, u"Observacao"_s,
};

// These groups are kept apart from kCamposSemRegra because each has its own condition in
// PCamposEnabled. PCamposNaoEnabled and PCamposLimpa walk the same lists, so a control added to
// one of them is also closed and cleared, with labels, buttons and group boxes left out of the
// clearing by their name prefix.
const QStringList kCamposTipoVenda = {u"lbTVenda"_s, u"CodTVenda"_s, u"MostraTVenda"_s};
const QStringList kCamposPais = {u"CodPais"_s, u"MostraPais"_s, u"BtIncluiPais"_s};
const QStringList kCamposConta = {u"lbContaContabil"_s, u"CtCtBred"_s, u"MostraContaContabil"_s};
const QStringList kCamposFornecedor = {u"CodFornec"_s, u"MostraFornecedor"_s, u"lbFornecedor"_s};
const QStringList kCamposDespesa = {u"lbDespesasAcessorias"_s, u"DespesasAcessorias"_s};
const QStringList kCamposLimite = {u"lbLimiteCredito"_s, u"LimiteCredito"_s};
const QStringList kCamposNFe = {u"EnderecoNfe"_s,     u"NumeroNfe"_s,          u"ComplementoNfe"_s,
                                u"edtBairroNfe"_s,    u"edtEstadoNfe"_s,       u"edtCodCidadeNfe"_s,
                                u"cmbMostraCidadeNfe"_s, u"edtCepNfe"_s,       u"btCepNfe"_s};
const QStringList kCamposCartoes = {u"CartaoCredito1"_s, u"Bandeira1"_s, u"VencCartao1"_s, u"LimiteCartao1"_s,
                                    u"CartaoCredito2"_s, u"Bandeira2"_s, u"VencCartao2"_s, u"LimiteCartao2"_s};
const QStringList kCamposEnderecoPR = {u"grpEnderecoPR"_s, u"EnderecoPR"_s,    u"BairroPR"_s, u"EstadoPR"_s,
                                       u"CodCidadePR"_s,   u"MostraCidadePR"_s, u"CEPPR"_s};
const QStringList kCamposPropriedade = {u"grpPropriedadeRural"_s, u"NomeProp"_s, u"EstadoProp"_s,
                                        u"CodCidadeProp"_s, u"MostraCidadeProp"_s};
// Closed with the fields, never opened by PCamposEnabled.
const QStringList kSoFechados = {u"btCopiaDados"_s, u"btCadastroDigitais"_s};

// The buttons the search list hides and shows.
const QStringList kBotoesLista = {u"BtInc"_s,      u"BtExc"_s,      u"BtCons"_s,     u"BtPesq"_s, u"BtAlt"_s,
                                  u"BtSair"_s,     u"BtLista"_s,    u"BtCancelar"_s, u"BtProcura"_s,
                                  u"BtEtiquetas"_s, u"BtAnterior"_s, u"BtProximo"_s,  u"btFichaCadastral"_s};

}  // namespace

// Just stores its collaborators; the window is not touched until FormCreate.
TMotorCadClie::TMotorCadClie(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaMotorCadClie& Porta,
                             TChecagensCamposCliente& Campos, TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), campos_(Campos), conexao_(Conexao)
{
}

// Without electronic invoicing there are nine titles; with it "Enviar Nfe" goes in sixth place and
// makes ten. The four sending titles that follow therefore move one column to the right, from
// positions 6 to 9 to positions 7 to 10, while the first five, phone and fax among them, keep
// their place.
QStringList TMotorCadClie::TitulosContatos(bool UtilizaNFeNFSe)
{
    QStringList t = {u"Nome Contato"_s, u"Telefone"_s, u"e-mail"_s, u"Departamento"_s, u"Fax"_s};
    if (UtilizaNFeNFSe)
        t << u"Enviar Nfe"_s;
    t << u"Enviar Orçamento"_s << u"Enviar PDV/Pré-Venda"_s << u"Enviar Boleto"_s << u"Enviar O.S."_s;
    return t;
}

QString TMotorCadClie::nivel()
{
    return porta_.NivelAcesso();
}

// The setting decides several things here: "M" lets the user type the code on inclusion, and where
// the offline integration makes this machine a client, "S" and "E" keep the record buttons open in
// HabilitaOpcao, while PTestaPermissao accepts "S" alone.
QString TMotorCadClie::codClienteEmp()
{
    return parametrosMotor(conexao_)->RetornaParacad()->GetCodclienteemp().trimmed();
}

// The offline integration is in use and this machine is not its server.
bool TMotorCadClie::offlineCliente()
{
    TTratamentoOffline offline(sqlMotor(conexao_));
    return offline.UtilizaOffline() && !offline.EhServidor();
}

// Focuses the first control of the list that is both enabled and visible, so the order of the list
// is the order of preference. When none qualifies the focus stays where it was.
void TMotorCadClie::focarPrimeiro(const QStringList& Controles)
{
    for (const QString& c : Controles) {
        if (visao_.Habilitado(c) && visao_.Visivel(c)) {
            visao_.Focar(c);
            return;
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void TMotorCadClie::FormCreate()
{
    TSQLConnection* cn = sqlMotor(conexao_);
    // These flags come first because later steps of this method, the country fields and the
    // highlighting of required labels, already depend on them.
    UtilizaNFeNFSe = configuracoesFiscais::FUtilizaNFe(cn) || configuracoesFiscais::FUtilizaNFSe(cn);
    UtilizaNFCe = configuracoesFiscais::FUtilizaNFCe(cn);
    estado_.Opcao.clear();
    campos_.BuscaPorCNPJCPF = false;
    OrigemChamada.clear();
    visao_.DefinirTexto(u"Usuario"_s, QString());

    // The ophthalmic data: prescriptions by button or on their own tab.
    const auto paracad = parametrosMotor(conexao_)->RetornaParacad();
    // The setting's value chooses the place: "P" shows the prescriptions and copy buttons, "C"
    // shows the tab. With any other value, or with the ophthalmic data switched off, all three
    // stay hidden.
    const bool oftalmo = paracad->GetDadosoftalmologicoscli() == u"S"_s;
    visao_.Mostrar(u"btReceitas"_s, oftalmo && paracad->GetGravarreceitas() == u"P"_s);
    visao_.Mostrar(u"btCopiaDados"_s, oftalmo && paracad->GetGravarreceitas() == u"P"_s);
    visao_.Mostrar(u"DadosOftalmologicos"_s, oftalmo && paracad->GetGravarreceitas() == u"C"_s);
    const QString usuario = ValoresLogin().UsuarioLogado;
    visao_.Habilitar(u"btConfigurarLogo"_s, usuario == u"ADMIN"_s || usuario == u"MESTRE"_s);

    const auto paratlm = parametrosMotor(conexao_)->RetornaParatlm();
    const bool carencia = paratlm->GetCarenciadebitopdv() != 0;
    visao_.Mostrar(u"lbCarenciaDebitoPDV"_s, carencia);
    visao_.Mostrar(u"CarenciaDebitoPDV"_s, carencia);
    // PCamposEnabled opens the supplier fields when CodFornec is visible, so showing them here
    // also decides whether they can be edited later.
    for (const QString& c : kCamposFornecedor)
        visao_.Mostrar(c, true);

    // The walk-in customer the counter sales name.
    TClienteDao(conexao_).GaranteClienteAvulso();

    const bool despesa = paratlm->GetDespacessoriacliente() == u"S"_s;
    for (const QString& c : kCamposDespesa)
        visao_.Mostrar(c, despesa);
    visao_.MostrarAba(kDadosIniciaisMotor);

    // Kept in a member because PCamposEnabled uses the same answer to open the card fields.
    UsaCartoes = TClienteDao(conexao_).UsaCartoes();
    visao_.Mostrar(u"Cartoes"_s, UsaCartoes);
    visao_.Mostrar(u"gbCartao1"_s, UsaCartoes);
    visao_.Mostrar(u"gbCartao2"_s, UsaCartoes);

    UtilizaREDF = configuracoesFiscais::FUtilizaREDF(cn);
    visao_.DefinirTexto(u"grpEnderecoNfe"_s, UtilizaREDF ? u"Endereço Nota Fiscal Eletrônica/REDF"_s
                                                          : u"Endereço Nota Fiscal Eletrônica"_s);
    visao_.Mostrar(u"lbPais"_s, UtilizaNFeNFSe);
    for (const QString& c : kCamposPais)
        visao_.Mostrar(c, UtilizaNFeNFSe);
    visao_.Mostrar(u"ProdutorRural"_s, parametrosMotor(conexao_)->RetornaParafat()->GetVendeagrotoxicos() == u"S"_s);

    // HabilitaOpcao combines this right with the user's level each time it opens the list button,
    // so it must be read before the first FormActivate.
    PermiteListar = TUsuarioBO::get()->PermiteListaClientes(ValoresLogin().UsuarioLogado);
    visao_.Habilitar(u"BtLista"_s, PermiteListar);
    visao_.Mostrar(u"grpTPOPadraoPrevenda"_s, impostosNaPrevenda());

    // Opcao is still empty at this point, so the remark ends up enabled but read-only and
    // everything else on the record is closed until a mode is chosen.
    PCamposNaoEnabled();
    PDestacaCamposObrigatorios();
}

// The pre-sale's default operation for taxes: a branch without the fiscal
// point of sale that uses the sales documents with taxes computed on them.
bool TMotorCadClie::impostosNaPrevenda()
{
    TParametrosBO* p = parametrosMotor(conexao_);
    const QString filial = ValoresLogin().FilialLogada;
    if (TParamecf::GetUtilizapafecf(p->RetornaParamecf().get()) == u"S"_s)
        return false;
    if (p->RetornaParaDivEmp(filial, u"UTILIZADAV"_s)->GetCampoInteger() != 1)
        return false;
    const auto dav = p->RetornaParamdav(filial);
    return dav && dav->GetUsaCalculoImpostosNaPrevenda() == 1;
}

void TMotorCadClie::FormActivate()
{
    // Read afresh at every activation: another window may have changed them.
    const auto paracad = TParametrosBO::NovaInstancia(sqlMotor(conexao_))->RetornaParacad();
    // Both flags must be loaded before HabilitaOpcao below, because it ends up in PCamposLimpa,
    // which reads EnderecoUnico to preset the single address box. BloqueiaAoCadastrar is read
    // there too when an inclusion starts.
    BloqueiaAoCadastrar = paracad->GetBloqcliaocadastrar() == u"S"_s;
    EnderecoUnico = paracad->GetClienteUtilizaEnderecoUnico() == 1;
    camposLivres(*paracad);
    visao_.Mostrar(u"btFichaCadastral"_s,
                   TParametrosBO::NovaInstancia(sqlMotor(conexao_))->RetornaParatlm()->GetExibefichacadastralcliente() == u"S"_s);
    // Coming back to the window in the middle of an inclusion or alteration must not reset it:
    // HabilitaOpcao clears the mode and all the typed fields, so it runs only while no mode is
    // active.
    if (estado_.Opcao.isEmpty())
        HabilitaOpcao();
    const QString n = nivel();
    // Two conditions apply: level 2 or 3, and the field right numbered 1 granted to the user.
    // Level 4 can include customers but does not get this right, which PCamposEnabled checks in
    // alteration.
    PermiteAlterarTipoVenda = (n == u"2"_s || n == u"3"_s) &&
                              parametrosMotor(conexao_)->VerificaCampoHabilitadoUsuario(1, ValoresLogin().UsuarioLogado);
    visao_.Mostrar(u"gbConfigTributaria"_s,
                   TParceiroTributarioBO::getInstancia(sqlMotor(conexao_))->UtilizaParceiroTributario());
}

void TMotorCadClie::FormShow()
{
    for (const QString& c : {u"lbRota"_s, u"CodRota"_s, u"MostraRota"_s, u"lbTVenda"_s, u"CodTVenda"_s,
                             u"MostraTVenda"_s, u"lbContaContabil"_s, u"CtCtBred"_s, u"MostraContaContabil"_s,
                             u"BtIncPrazoForma"_s})
        visao_.Mostrar(c, true);
    // The loop above has just shown the route and sale type controls without conditions, so in an
    // open inclusion or alteration the rule for them is applied again afterwards.
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        porta_.PHabilitaRotaTipoVenda(PermiteAlterarTipoVenda);
    visao_.MostrarAba(kDadosIniciaisMotor);
    for (const QString& c : {u"cbTipoFiltro"_s, u"EdtPesquisa"_s, u"BtLocalizar"_s, u"GridCliente"_s,
                             u"GbPrazoForma"_s})
        visao_.Mostrar(c, false);
    VeioDaPesquisa = false;
    CodigoMostrar.clear();
    // When the window was called from "OS" it goes straight into inclusion. BtCancelarClick then
    // closes the window instead of returning to the idle buttons.
    if (OrigemChamada == u"OS"_s)
        BtIncClick();
}

// Free field n is shown with the caption its setting gives; the personal
// tab while one of them is.
void TMotorCadClie::camposLivres(const TParacad& Paracad)
{
    // A caption made only of spaces counts as empty, and then both the label and its field are
    // hidden. With captions set for fields 1 and 4 only, those two pairs appear and the other
    // eight stay hidden.
    for (int n = 1; n <= kQtdCamposLivres; ++n) {
        const QString legenda = campoLivreMotor(Paracad, n);
        const QString rotulo = u"CampoLivre"_s + QString::number(n);
        const QString campo = u"EdCampoLivre"_s + QString::number(n);
        if (!legenda.trimmed().isEmpty())
            visao_.DefinirTexto(rotulo, legenda);
        visao_.Mostrar(rotulo, !legenda.trimmed().isEmpty());
        visao_.Mostrar(campo, !legenda.trimmed().isEmpty());
    }
    // Must come after the loop, because the check looks at the visibility the loop has just given
    // to the fields and not at the settings.
    visao_.Mostrar(u"CampPes"_s, PVerificaAbaCamposPessoais());
}

bool TMotorCadClie::PVerificaAbaCamposPessoais()
{
    for (int n = 1; n <= kQtdCamposLivres; ++n)
        if (visao_.Visivel(u"EdCampoLivre"_s + QString::number(n)))
            return true;
    return false;
}

// ---------------------------------------------------------------- rights

void TMotorCadClie::HabilitaOpcao()
{
    // While the search is on, the reset is skipped and the focus goes to the search box, so the
    // mode, the selected customer and the fields are left as they are.
    if (porta_.Status(0) == u"Pesquisa"_s && visao_.Habilitado(u"BtPesq"_s)) {
        visao_.Focar(u"EdtPesquisa"_s);
        return;
    }
    porta_.DefinirStatus(0, QString());
    porta_.DefinirStatus(1, QString());
    estado_.Opcao.clear();
    campos_.ClienteSelecionado = false;
    PCamposLimpa();
    for (const QString& c : {u"BtOk"_s, u"BtImprimir"_s, u"BtCancelar"_s, u"BtProximo"_s, u"BtAnterior"_s,
                             u"btExportar"_s, u"btImportar"_s})
        visao_.Habilitar(c, false);
    visao_.Habilitar(u"BtProcura"_s, true);
    visao_.Habilitar(u"BtEtiquetas"_s, true);

    const QString n = nivel();
    // Inclusão, Alteração, Exclusão, Consulta, Pesquisa, Lista by level.
    struct Linha {
        const char16_t* nivel;
        bool inc, alt, exc, lista;
    };
    // Level 4 includes but neither alters nor deletes, level 3 does everything, level 2 does not
    // delete, and level 1 can only consult and search. A level that is not in the table leaves
    // these buttons as they were.
    static const Linha tabela[] = {
        {u"4", true, false, false, true},
        {u"3", true, true, true, true},
        {u"2", true, true, false, true},
        {u"1", false, false, false, false},
    };
    for (const Linha& l : tabela) {
        if (n != QStringView(l.nivel))
            continue;
        // An installation switch can take alteration away from level 2 alone; PTestaPermissao
        // repeats the same rule.
        const bool alt = l.alt && !(n == u"2"_s && instalacao::BloqAltCliNivel2());
        visao_.Habilitar(u"BtInc"_s, l.inc);
        visao_.Habilitar(u"BtAlt"_s, alt);
        visao_.Habilitar(u"BtExc"_s, l.exc);
        visao_.Habilitar(u"BtCons"_s, true);
        visao_.Habilitar(u"BtPesq"_s, true);
        visao_.Habilitar(u"BtLista"_s, l.lista && PermiteListar);
        focarPrimeiro({l.inc ? u"BtInc"_s : u"BtCons"_s});
    }

    const QString emp = codClienteEmp();
    // Comes after the level table because it overrides it: on an offline client whose setting is
    // neither "S" nor "E", nobody includes, alters or deletes, whatever the level. The focus is
    // moved as well, since the table may have left it on the inclusion button that is now closed.
    if (offlineCliente() && emp != u"S"_s && emp != u"E"_s) {
        visao_.Habilitar(u"BtInc"_s, false);
        visao_.Habilitar(u"BtAlt"_s, false);
        visao_.Habilitar(u"BtExc"_s, false);
        focarPrimeiro({u"BtCons"_s});
    }
}

// Applies the rights to the current customer. The level first opens the alter and delete buttons,
// then the offline rules close them again, so the order matters. If a deletion is already under
// way when it turns out to be forbidden, the user is told and the mode is cancelled;
// BtCancelarClick asks for no confirmation in that mode.
void TMotorCadClie::PTestaPermissao()
{
    const QString n = nivel();
    if (n == u"3"_s) {
        visao_.Habilitar(u"BtAlt"_s, true);
        visao_.Habilitar(u"BtExc"_s, true);
    } else if (n == u"2"_s) {
        visao_.Habilitar(u"BtAlt"_s, !instalacao::BloqAltCliNivel2());
    }
    if (!offlineCliente())
        return;
    if (codClienteEmp() != u"S"_s) {
        visao_.Habilitar(u"BtAlt"_s, false);
        visao_.Habilitar(u"BtExc"_s, false);
        if (estado_.Opcao == u"E"_s) {
            TMessageUtil::MostrarAlerta(u"Não é possível excluir este cliente pois existe integração offline e o "
                                        u"mesmo só poderá ser excluído no servidor."_s);
            BtCancelarClick();
        }
        return;
    }
    const QString codigo = visao_.Texto(u"CodCliente"_s).trimmed();
    // The first two characters of the code are taken as the branch that owns the customer. With
    // branch "02" logged in, code "0100123" gives "01", so the delete button closes, while
    // alteration stays as the level left it. An empty code skips the test.
    if (!codigo.isEmpty() && codigo.left(2) != ValoresLogin().FilialLogada) {
        visao_.Habilitar(u"BtExc"_s, false);
        if (estado_.Opcao == u"E"_s) {
            TMessageUtil::MostrarAlerta(
                u"Não é possível excluir este cliente pois o mesmo não pertence a esta filial."_s);
            BtCancelarClick();
        }
    }
}

// ---------------------------------------------------------------- modes

void TMotorCadClie::PExecutaOpcao()
{
    // A reference and not a copy: if a call made below changes the mode, the following tests see
    // the new value.
    const QString& op = estado_.Opcao;
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtOk"_s, true);
    for (const QString& c : {u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtInc"_s, u"BtLista"_s,
                             u"BtProcura"_s, u"BtEtiquetas"_s, u"BtAnterior"_s, u"BtProximo"_s, u"btReceitas"_s,
                             u"btnRecuperaCPFCNPJ"_s, u"btExportar"_s})
        visao_.Habilitar(c, false);
    visao_.Habilitar(u"BtLimpaPrFr"_s, true);
    visao_.Habilitar(u"BtConfPrFr"_s, true);
    if (op == u"I"_s || op == u"A"_s)
        visao_.Habilitar(u"btCopiaDados"_s, false);
    porta_.RestaurarObservacao();
    if (op != u"I"_s)
        porta_.RemoverMascaraFone();
    const double validade = TParametrosBO::NovaInstancia(sqlMotor(conexao_))->RetornaParatlm()->GetValidadecadastro();
    // The renewal rules count from the movement date of the session and not from the computer's
    // clock.
    const QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, u"dd/MM/yyyy"_s);

    if (op == u"I"_s) {
        porta_.DefinirStatus(0, u"Inclusão"_s);
        // The order counts: clearing reads the mode to preset the blocked box, and opening the
        // fields reads texts such as the person type and the tax regime, which must already be
        // empty. The registration date is filled in afterwards because the clearing would erase
        // it.
        PCamposLimpa();
        PCamposEnabled();
        // PCamposEnabled may have opened this box according to the user's right; a customer being
        // included cannot be deactivated, so it is closed again. The photo and delivery place
        // buttons are closed below in the same way.
        visao_.Habilitar(u"Desativado"_s, false);
        visao_.DefinirTexto(u"Dt_Cadastro"_s, ValoresLogin().DataMovimento);
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"btImportar"_s, true);
        visao_.Habilitar(u"BtImprimir"_s, false);
        visao_.Habilitar(u"btnRecuperaCPFCNPJ"_s, true);
        visao_.Habilitar(u"btnLocaisEntrega"_s, false);
        visao_.MostrarAba(kDadosIniciaisMotor);
        visao_.Habilitar(u"btCopiaDados"_s, true);
        // With "M" the code is typed by the user, so that field opens and takes the focus.
        // Otherwise it is closed and the focus goes to the first usable field, normally the
        // CNPJ/CPF.
        if (codClienteEmp() == u"M"_s) {
            visao_.Habilitar(u"CodCliente"_s, true);
            visao_.Focar(u"CodCliente"_s);
        } else {
            visao_.Habilitar(u"CodCliente"_s, false);
            focarPrimeiro({u"CGCCPF"_s, u"CliBloqueado"_s, u"Desativado"_s, u"CodTipoPes"_s});
        }
        visao_.Habilitar(u"BtIncluirFoto"_s, false);
        visao_.Habilitar(u"btCadastroDigitais"_s, true);
        // A positive validity proposes the renewal date and locks it. The cast drops any fraction:
        // 30.9 adds 30 days, so a movement on 1 March gives 31 March. With zero or less the user
        // types the date.
        if (validade > 0) {
            visao_.DefinirTexto(u"Dt_ValCad"_s,
                                movimento.addDays(static_cast<qint64>(validade)).toString(u"dd/MM/yyyy"_s));
            visao_.Habilitar(u"Dt_ValCad"_s, false);
        } else {
            visao_.Habilitar(u"Dt_ValCad"_s, true);
        }
    } else if (op == u"A"_s) {
        try {
            porta_.DefinirStatus(0, u"Alteração"_s);
            porta_.DefinirStatus(1, kF7Motor);
            // With a customer already on screen the fields open at once, and PCamposEnabled can
            // read its code and CNPJ/CPF. Without one, the form is cleared and just the code and
            // the CNPJ/CPF are prepared, so that the user can locate the customer first.
            if (campos_.ClienteSelecionado) {
                PCamposEnabled();
                visao_.Habilitar(u"CodCliente"_s, false);
                visao_.Habilitar(u"BtOk"_s, true);
                visao_.Habilitar(u"BtImprimir"_s, true);
                visao_.Habilitar(u"btContratoAbastec"_s, true);
                visao_.MostrarAba(kDadosIniciaisMotor);
                if (visao_.Habilitado(u"CliBloqueado"_s))
                    visao_.Focar(u"CliBloqueado"_s);
                else if (visao_.Habilitado(u"Desativado"_s))
                    visao_.Focar(u"Desativado"_s);
                else
                    visao_.Focar(u"CodTipoPes"_s);
            } else {
                PCamposLimpa();
                visao_.Habilitar(u"BtOk"_s, true);
                visao_.Habilitar(u"BtImprimir"_s, false);
                visao_.Habilitar(u"CodCliente"_s, true);
                visao_.Habilitar(u"CGCCPF"_s, true);
                campos_.BuscaPorCNPJCPF = true;
                visao_.Habilitar(u"btnRecuperaCPFCNPJ"_s, true);
                visao_.MostrarAba(kDadosIniciaisMotor);
                visao_.Focar(u"CodCliente"_s);
            }
            visao_.Habilitar(u"Dt_ValCad"_s, true);
            visao_.Habilitar(u"btCadastroDigitais"_s, true);
            // A renewal date still to come is the one the settings proposed.
            const QDate renovar = QDate::fromString(visao_.Texto(u"Dt_ValCad"_s).trimmed(), u"dd/MM/yyyy"_s);
            // The lock needs a valid date strictly after the movement date and a validity set.
            // With movement on the 10th, a renewal on the 11th is locked, while one on the 10th,
            // an earlier one or an empty one can still be edited.
            if (renovar.isValid() && validade > 0 && renovar > movimento)
                visao_.Habilitar(u"Dt_ValCad"_s, false);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarInformacao(u"Ocorreu algum erro na rotina de alteração,\rMotivo: "_s +
                                            QString::fromUtf8(e.what()) + u"\rPor favor, repita a ação."_s);
        }
    } else if (op == u"E"_s) {
        porta_.DefinirStatus(0, u"Exclusão"_s);
        porta_.DefinirStatus(1, kF7Motor);
        // A customer already on screen goes directly to the deletion. Otherwise the form waits for
        // a code or a CNPJ/CPF, with the other actions on the record closed.
        if (campos_.ClienteSelecionado) {
            porta_.PExclui();
        } else {
            PCamposLimpa();
            visao_.Habilitar(u"BtOk"_s, true);
            visao_.Habilitar(u"BtImprimir"_s, false);
            visao_.Habilitar(u"CodCliente"_s, true);
            visao_.Habilitar(u"CGCCPF"_s, true);
            campos_.BuscaPorCNPJCPF = true;
            for (const QString& c : {u"BtLimpaPrFr"_s, u"BtConfPrFr"_s, u"btCadastroDigitais"_s,
                                     u"btContratoAbastec"_s})
                visao_.Habilitar(c, false);
            visao_.MostrarAba(kDadosIniciaisMotor);
            visao_.Focar(u"CodCliente"_s);
        }
    } else if (op == u"C"_s) {
        porta_.DefinirStatus(0, u"Consulta"_s);
        porta_.DefinirStatus(1, kF7Motor);
        // Unlike alteration and exclusion, consultation clears the form even when a customer is
        // selected, so a code has to be given again.
        PCamposLimpa();
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"BtImprimir"_s, false);
        visao_.Habilitar(u"CodCliente"_s, true);
        visao_.Habilitar(u"CGCCPF"_s, true);
        campos_.BuscaPorCNPJCPF = true;
        visao_.Habilitar(u"CheckListPr"_s, true);
        visao_.Habilitar(u"CheckListFr"_s, true);
        for (const QString& c : {u"BtLimpaPrFr"_s, u"BtConfPrFr"_s, u"btCadastroDigitais"_s})
            visao_.Habilitar(c, false);
        visao_.Habilitar(u"btnLocaisEntrega"_s, locaisEntregaPermitidos());
        visao_.MostrarAba(kDadosIniciaisMotor);
        visao_.Focar(u"CodCliente"_s);
    }
}

// The two administrative users pass without a lookup; anyone else needs an access level above zero
// for LOCENTRG.
bool TMotorCadClie::locaisEntregaPermitidos()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    return usuario == u"ADMIN"_s || usuario == u"MESTRE"_s ||
           TFuncoes::RetornarNivelAcesso(sqlMotor(conexao_), usuario, u"LOCENTRG"_s) > 0;
}

// ---------------------------------------------------------------- fields

void TMotorCadClie::PCamposEnabled()
{
    for (const QString& c : kCamposSemRegra)
        visao_.Habilitar(c, true);
    for (int n = 1; n <= kQtdCamposLivres; ++n)
        visao_.Habilitar(u"EdCampoLivre"_s + QString::number(n), true);
    visao_.Habilitar(u"CodCliente"_s, true);
    visao_.Habilitar(u"CliBloqueado"_s, !BloqueiaAoCadastrar);
    visao_.Habilitar(u"Desativado"_s, campos_.FPodeDesativarCliente());

    const auto usuario = TUsuarioBO::get()->BuscaUsuario(ValoresLogin().UsuarioLogado);
    // If the user's record is not found, the credit limit stays closed.
    const bool limite = usuario && usuario->GetAutorizalimcli() == u"S"_s;
    for (const QString& c : kCamposLimite)
        visao_.Habilitar(c, limite);

    visao_.Habilitar(u"CGCCPF"_s, true);
    // The document is locked only in alteration, when it is filled in and the customer rules
    // refuse a change; an empty one can still be completed. The field stays enabled and becomes
    // read-only, so it can receive the focus and CGCCPFEnter can explain the reason.
    cgcTravado_ = estado_.Opcao == u"A"_s && !visao_.Texto(u"CGCCPF"_s).trimmed().isEmpty() &&
                  TClienteBO::get()->BloqueiaAlteracaoCNPJCPF(visao_.Texto(u"CodCliente"_s).trimmed());
    porta_.DefinirSomenteLeitura(u"CGCCPF"_s, cgcTravado_);

    // The right to change the sale type matters only in alteration; when including, anyone may
    // choose it.
    const bool tipoVenda = estado_.Opcao != u"A"_s || PermiteAlterarTipoVenda;
    for (const QString& c : kCamposTipoVenda)
        visao_.Habilitar(c, tipoVenda);
    for (const QString& c : kCamposPais)
        visao_.Habilitar(c, UtilizaNFeNFSe);
    for (const QString& c : kCamposConta)
        visao_.Habilitar(c, true);
    visao_.Mostrar(u"btListarContas"_s, true);
    visao_.Habilitar(u"btListarContas"_s, true);
    const bool fornecedor = visao_.Visivel(u"CodFornec"_s);
    for (const QString& c : kCamposFornecedor)
        visao_.Habilitar(c, fornecedor);
    const bool despesa = parametrosMotor(conexao_)->RetornaParatlm()->GetDespacessoriacliente() == u"S"_s;
    for (const QString& c : kCamposDespesa) {
        visao_.Mostrar(c, despesa);
        visao_.Habilitar(c, despesa);
    }
    grupoNFe();
    visao_.Habilitar(u"btnLocaisEntrega"_s, locaisEntregaPermitidos());
    visao_.Habilitar(u"cmbDetalhe"_s, visao_.Texto(u"cmbRegime"_s) == u"REGIME NORMAL"_s);
    for (const QString& c : kCamposCartoes)
        visao_.Habilitar(c, UsaCartoes);
    produtorRural();
    porta_.PermitirEdicaoContatos(true);
    visao_.Habilitar(u"Observacao"_s, true);
    porta_.DefinirSomenteLeitura(u"Observacao"_s, false);
}

// The NF-e address group follows the electronic invoicing switches.
void TMotorCadClie::grupoNFe()
{
    const bool nfe = UtilizaNFeNFSe || UtilizaREDF || UtilizaNFCe;
    for (const QString& c : kCamposNFe)
        visao_.Habilitar(c, nfe);
}

// A legal entity, person type "J", gets the reseller box; anyone else gets the producer's address.
// The property fields serve both. With "J" and the box unmarked, the box and the property are open
// and the address is closed; marking it closes the property too. If the tab is hidden, everything
// here is closed.
void TMotorCadClie::produtorRural()
{
    const bool aba = visao_.Visivel(u"ProdutorRural"_s);
    const bool juridica = visao_.Texto(u"CodTipoPes"_s).trimmed() == u"J"_s;
    visao_.Habilitar(u"ckRevendedor"_s, aba && juridica);
    const bool revendedor = visao_.Texto(u"ckRevendedor"_s) == u"S"_s;
    for (const QString& c : kCamposEnderecoPR)
        visao_.Habilitar(c, aba && !juridica && !revendedor);
    for (const QString& c : kCamposPropriedade)
        visao_.Habilitar(c, aba && !revendedor);
}

void TMotorCadClie::PCamposNaoEnabled()
{
    // Read before the loops below close the button, because the last step reopens it only if it
    // was open on entry.
    const bool locais = visao_.Habilitado(u"btnLocaisEntrega"_s);
    for (const QStringList* grupo : {&kCamposSemRegra, &kCamposTipoVenda, &kCamposPais, &kCamposConta,
                                     &kCamposFornecedor, &kCamposDespesa, &kCamposLimite, &kCamposNFe,
                                     &kCamposCartoes, &kCamposEnderecoPR, &kCamposPropriedade, &kSoFechados})
        for (const QString& c : *grupo)
            visao_.Habilitar(c, false);
    for (int n = 1; n <= kQtdCamposLivres; ++n)
        visao_.Habilitar(u"EdCampoLivre"_s + QString::number(n), false);
    for (const QString& c : {u"CodCliente"_s, u"CliBloqueado"_s, u"Desativado"_s, u"CGCCPF"_s, u"ckRevendedor"_s,
                             u"cmbDetalhe"_s, u"btnLocaisEntrega"_s, u"btListarContas"_s})
        visao_.Habilitar(c, false);
    visao_.Mostrar(u"btListarContas"_s, false);
    porta_.PermitirEdicaoContatos(false);
    porta_.DefinirSomenteLeitura(u"CGCCPF"_s, false);
    cgcTravado_ = false;
    // PVoltaStatus calls this before HabilitaOpcao clears the mode, so the tests below still see
    // the mode being left.
    const QString& op = estado_.Opcao;
    if (op != u"I"_s && op != u"A"_s) {
        // The remark can still be scrolled and enlarged.
        visao_.Habilitar(u"Observacao"_s, true);
        porta_.DefinirSomenteLeitura(u"Observacao"_s, true);
    }
    if ((op == u"A"_s || op == u"C"_s) && locais && locaisEntregaPermitidos())
        visao_.Habilitar(u"btnLocaisEntrega"_s, true);
}

void TMotorCadClie::BtConsClick()
{
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
    CodigoMostrar.clear();
    // With this setting off, the user types the code. With it on, a fingerprint is tried first,
    // and if nobody is identified the consultation simply stays open for typing.
    if (parametrosMotor(conexao_)->RetornaParatlm()->GetBioconsultacadcli() != u"S"_s)
        return;
    QString codigo;
    if (!porta_.IdentificarPorDigital(codigo))
        return;
    visao_.DefinirTexto(u"CodCliente"_s, codigo);
    // 13 is the Enter key, as named in CepEntKeyDown. It is stored before the call so that the
    // field's exit routine finds the same last key as when a code is typed and confirmed.
    estado_.UltimaTecla = 13;
    campos_.CodClieExit2();
}

void TMotorCadClie::CGCCPFEnter()
{
    if (estado_.Opcao == u"C"_s && campos_.BuscaPorCNPJCPF) {
        porta_.DefinirStatus(1, u"Informe o CNPJ/CPF."_s);
        return;
    }
    if (estado_.Opcao != u"A"_s || !cgcTravado_)
        return;
    // The previous text is saved only on the first entry. If the field were entered again before
    // CGCCPFSaida ran, a second save would store the warning itself and the original text would be
    // lost.
    if (!statusDestacado_)
        statusAntesCgc_ = porta_.Status(1);
    statusDestacado_ = true;
    porta_.DestacarStatus(true);
    porta_.DefinirStatus(1, u"O CNPJ/CPF não pode ser alterado, pois exitem movimentações (conforme consta na aba "
                            u"\"Histórico\") para este cliente."_s);
}

void TMotorCadClie::CGCCPFSaida()
{
    if (!statusDestacado_)
        return;
    statusDestacado_ = false;
    porta_.DestacarStatus(false);
    // The exchange gives back the text from before the warning and leaves the saved copy empty for
    // the next time.
    porta_.DefinirStatus(1, std::exchange(statusAntesCgc_, {}));
}

// Empties the form in layers: first every text to blank, then the check boxes to "N", the numbers
// to "0", and last the defaults that depend on the mode and the settings. Since several controls
// belong to more than one layer, changing the order would erase the later values.
void TMotorCadClie::PCamposLimpa()
{
    static const QStringList checks = {u"CliBloqueado"_s, u"Desativado"_s, u"chkEnderecoUnico"_s,
                                       u"ckRevendedor"_s, u"RetemIss"_s, u"RetemPisConfis"_s,
                                       u"ContribuinteICMS"_s, u"ProtestarCliente"_s, u"OptanteSimples"_s};
    static const QStringList numericos = {u"LimiteCredito"_s, u"PrazoProtesto"_s, u"CarenciaDebitoPDV"_s,
                                          u"DespesasAcessorias"_s, u"edtAliqIRRFProd"_s, u"edtAliqIRRFServc"_s,
                                          u"LimiteCartao1"_s, u"LimiteCartao2"_s};
    for (const QStringList* grupo : {&kCamposSemRegra, &kCamposTipoVenda, &kCamposPais, &kCamposConta,
                                     &kCamposFornecedor, &kCamposNFe, &kCamposCartoes, &kCamposEnderecoPR,
                                     &kCamposPropriedade, &kCamposLimite, &kCamposDespesa}) {
        for (const QString& c : *grupo) {
            // DefinirTexto also sets captions, so clearing a button, label or group box would wipe
            // its caption. They are recognised by prefix and the comparison is case sensitive,
            // hence both "bt" and "Bt". A new control with a caption needs one of these prefixes
            // if it joins the lists.
            if (c.startsWith(u"bt"_s) || c.startsWith(u"Bt"_s) || c.startsWith(u"lb"_s) || c.startsWith(u"grp"_s))
                continue;
            visao_.DefinirTexto(c, QString());
        }
    }
    for (int n = 1; n <= kQtdCamposLivres; ++n)
        visao_.DefinirTexto(u"EdCampoLivre"_s + QString::number(n), QString());
    visao_.DefinirTexto(u"CodCliente"_s, QString());
    visao_.DefinirTexto(u"CGCCPF"_s, QString());
    visao_.DefinirTexto(u"cmbDetalhe"_s, QString());
    for (const QString& c : checks)
        visao_.DefinirTexto(c, u"N"_s);
    for (const QString& c : numericos)
        visao_.DefinirTexto(c, u"0"_s);
    // Needs the mode to be "I" already, which is why BtIncClick sets it before anything is
    // cleared.
    if (estado_.Opcao == u"I"_s && BloqueiaAoCadastrar)
        visao_.DefinirTexto(u"CliBloqueado"_s, u"S"_s);
    if (EnderecoUnico)
        visao_.DefinirTexto(u"chkEnderecoUnico"_s, u"S"_s);
    visao_.DefinirTexto(u"Ativo"_s, QString());
    visao_.DefinirTexto(u"Usuario"_s, QString());
    visao_.DefinirDica(u"EMail"_s, QString());
    porta_.PLimpaHistorico();
    porta_.MontarGradeContatos(TitulosContatos(UtilizaNFeNFSe));
    grupoNFe();
    visao_.Habilitar(u"btFichaCadastral"_s, false);
    visao_.Habilitar(u"btContratoAbastec"_s, false);
    // Runs last because it builds the heading from the code and the name: with both just emptied,
    // the heading becomes " - ".
    PNomeCliente();
}

// ---------------------------------------------------------------- search list

void TMotorCadClie::PCamposNaoVisiveis()
{
    visao_.Mostrar(u"PageCliente"_s, false);
}

// Undoes PCamposNaoVisiveis after the search list and evaluates the visibility rules of FormCreate
// and FormActivate again, with the free field captions read from a new instance of the settings.
void TMotorCadClie::PCamposVisiveis()
{
    visao_.Mostrar(u"PageCliente"_s, true);
    visao_.Mostrar(u"lbPais"_s, UtilizaNFeNFSe);
    for (const QString& c : kCamposPais)
        visao_.Mostrar(c, UtilizaNFeNFSe);
    camposLivres(*TParametrosBO::NovaInstancia(sqlMotor(conexao_))->RetornaParacad());
    const bool despesa = parametrosMotor(conexao_)->RetornaParatlm()->GetDespacessoriacliente() == u"S"_s;
    for (const QString& c : kCamposDespesa)
        visao_.Mostrar(c, despesa);
    visao_.Habilitar(u"CheckListPr"_s, true);
    visao_.Habilitar(u"CheckListFr"_s, true);
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        porta_.PHabilitaRotaTipoVenda(PermiteAlterarTipoVenda);
}

void TMotorCadClie::POpNaoVisiveis()
{
    for (const QString& c : kBotoesLista)
        visao_.Mostrar(c, false);
}

void TMotorCadClie::POpVisiveis()
{
    for (const QString& c : kBotoesLista)
        visao_.Mostrar(c, true);
    // The loop has just shown this button together with the others, so its own setting has to be
    // applied afterwards.
    visao_.Mostrar(u"btFichaCadastral"_s,
                   parametrosMotor(conexao_)->RetornaParatlm()->GetExibefichacadastralcliente() == u"S"_s);
}

// ---------------------------------------------------------------- buttons

void TMotorCadClie::BtIncClick()
{
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
    // Comes after PExecutaOpcao, which opens the sale type fields by its own rule, so this call
    // has the last word on the route and the sale type.
    porta_.PHabilitaRotaTipoVenda(PermiteAlterarTipoVenda);
}

void TMotorCadClie::BtAltClick()
{
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
    porta_.PHabilitaRotaTipoVenda(PermiteAlterarTipoVenda);
}

void TMotorCadClie::BtExcClick()
{
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCadClie::BtCancelarClick()
{
    const QString& op = estado_.Opcao;
    // Leaving an inclusion or alteration asks for confirmation, unless the focus is on the OK
    // button. The other modes have nothing typed to lose and are left without a question.
    if ((op == u"I"_s || op == u"A"_s) && visao_.Focado() != u"BtOk"_s &&
        !TMessageUtil::PerguntarPadraoNao(kAbortarMotor, u"Confirmação"_s))
        return;
    CodigoMostrar.clear();
    if (OrigemChamada != u"OS"_s) {
        PVoltaStatus();
        return;
    }
    // The mode is cleared before closing so that FormCloseQuery, if the closing goes through it,
    // finds nothing in progress and does not ask the same question a second time.
    estado_.Opcao.clear();
    porta_.FecharJanela();
}

bool TMotorCadClie::FormCloseQuery()
{
    const QString& op = estado_.Opcao;
    if ((op == u"I"_s || op == u"A"_s) && !TMessageUtil::PerguntarPadraoNao(kAbortarMotor, u"Confirmação"_s))
        return false;
    if (OrigemChamada == u"OS"_s)
        OrigemChamada.clear();
    VeioDaPesquisa = false;
    // Drops the shared settings, so this is done only once the closing is accepted; a refused
    // closing returns earlier and changes nothing.
    TParametrosBO::DestroyInstancia();
    return true;
}

// The way back from any mode to idle. The fields are closed first, while the mode is still known,
// and HabilitaOpcao then clears it and decides the buttons. The copy button is closed after that,
// and the code waiting to be shown is forgotten.
void TMotorCadClie::PVoltaStatus()
{
    campos_.ClienteSelecionado = false;
    VeioDaPesquisa = false;
    porta_.DefinirStatus(1, QString());
    if (porta_.ContasFiliaisVisiveis())
        porta_.FecharContasFiliais();
    PCamposNaoEnabled();
    visao_.Habilitar(u"btReceitas"_s, false);
    visao_.MostrarAba(kDadosIniciaisMotor);
    HabilitaOpcao();
    visao_.Habilitar(u"btCopiaDados"_s, false);
    CodigoMostrar.clear();
}

// ---------------------------------------------------------------- tabs

void TMotorCadClie::PageClienteChange(const QString& Aba)
{
    if (Aba != kDadosIniciaisMotor)
        porta_.DefinirStatus(1, QString());
    // The history belongs to an existing customer, so it is loaded in modes A, C and P. In an
    // inclusion, an exclusion or with no mode, the user is sent back to the first tab.
    if (Aba == u"Histórico"_s) {
        const QString& op = estado_.Opcao;
        if (op == u"A"_s || op == u"C"_s || op == u"P"_s)
            porta_.PCarregaHistorico(visao_.Texto(u"CodCliente"_s).trimmed(), op);
        else
            visao_.MostrarAba(kDadosIniciaisMotor);
    }
    // Asks the view for the current tab instead of using the parameter, because the step above may
    // have moved to another one.
    AbaEnter(visao_.AbaAtual());
}

void TMotorCadClie::AbaEnter(const QString& Aba)
{
    if (Aba == u"Complementares"_s || Aba == kCamposPessoaisMotor || Aba == u"Histórico"_s) {
        porta_.DefinirStatus(1, QString());
    } else if (Aba == kDadosIniciaisMotor) {
        // On the first tab the hint follows the mode: inclusion offers the address search by CEP,
        // mode P shows nothing, and the rest, idle included, offer the search by CNPJ/CPF.
        if (estado_.Opcao == u"I"_s)
            porta_.DefinirStatus(1, u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s, true);
        else if (estado_.Opcao == u"P"_s)
            porta_.DefinirStatus(1, QString());
        else
            porta_.DefinirStatus(1, kF7Motor);
    }
}

void TMotorCadClie::CompletHide()
{
    visao_.Mostrar(u"GbPrazoForma"_s, false);
}

void TMotorCadClie::PNomeCliente()
{
    visao_.DefinirTexto(u"PNomeCliente"_s,
                        visao_.Texto(u"CodCliente"_s).trimmed() + u" - "_s + visao_.Texto(u"Nome"_s).trimmed());
}

// Starts an inclusion from the data of another customer chosen in the search. Giving up the
// search, or a blank code, changes nothing.
void TMotorCadClie::PCopiaDadosCliente()
{
    QString codigo;
    if (!porta_.PesquisarCliente(codigo) || codigo.trimmed().isEmpty())
        return;
    // The inclusion has to be started before the data is loaded, because PExecutaOpcao clears the
    // form. If one is already open, it is not restarted.
    if (estado_.Opcao != u"I"_s) {
        estado_.Opcao = u"I"_s;
        PExecutaOpcao();
    }
    CodigoMostrar = codigo.trimmed();
    porta_.PMostraDados(CodigoMostrar);
    // What identifies the source customer is removed after loading, so the new record keeps the
    // address and the other data but not the name, trade name, CNPJ/CPF or code.
    for (const QString& c : {u"Nome"_s, u"NomeFantasia"_s, u"CGCCPF"_s, u"CodCliente"_s})
        visao_.DefinirTexto(c, QString());
    visao_.Habilitar(u"CodCidade"_s, true);
}

// ---------------------------------------------------------------- aids

void TMotorCadClie::PDestacaCamposObrigatorios()
{
    for (const QString& c : {u"lbCodCliente"_s, u"lbTipoPes"_s, u"lbCGCCPF"_s, u"lbDt_Cadastro"_s, u"lbNome"_s,
                             u"lbCep"_s, u"lbNumero"_s, u"lbBairro"_s, u"lbEstado"_s, u"lbCidade"_s})
        porta_.DestacarRotulo(c);
    struct Obrigatorio {
        const char16_t* campo;
        const char16_t* rotulo;
    };
    static const Obrigatorio obrigatorios[] = {
        {u"LIMITECREDITO", u"lbLimiteCredito"}, {u"RENOVARCADASTRO", u"lbDt_ValCad"},
        {u"TELEFONE", u"lbFone"},           {u"EMAIL", u"lbEMail"},
        {u"NOMEFANTASIA", u"lbNomeFantasia"},   {u"DATANASCIMENTO", u"lbDt_Nascimento"},
        {u"STATUS", u"lbStatus"},               {u"ROTA", u"lbRota"},
        {u"SEGMENTO", u"lbSegmento"},           {u"VENDEDOR", u"lbVendedor"},
        {u"TPOPADRAOPREVENDA", u"grpTPOPadraoPrevenda"},
    };
    TParametrosBO* p = parametrosMotor(conexao_);
    const bool fisica = visao_.Texto(u"CodTipoPes"_s).trimmed() == u"F"_s;
    for (const Obrigatorio& o : obrigatorios) {
        const QString campo = QString::fromUtf16(o.campo);
        // The birth date is required only of a natural person, type "F", whatever the setting
        // says. The type is read from the screen at the time of the call.
        if (campo == u"DATANASCIMENTO"_s && !fisica)
            continue;
        if (p->RetornaCamposObrigatorios(u"CLIENTE"_s, campo)->GetObrigatorio() == 1)
            porta_.DestacarRotulo(QString::fromUtf16(o.rotulo));
    }
    // With any of the electronic documents in use, the address of the invoice group is what gets
    // highlighted; without them it is the ordinary street address.
    if (UtilizaNFeNFSe || UtilizaNFCe || UtilizaREDF) {
        for (const QString& c : {u"lbTipoCliente"_s, u"lbEnderecoNfe"_s, u"lbNumeroNfe"_s, u"lbBairroNfe"_s,
                                 u"lbEstadoNfe"_s, u"lbCidadeNfe"_s, u"lbCepNfe"_s})
            porta_.DestacarRotulo(c);
    } else {
        porta_.DestacarRotulo(u"lbEndereco"_s);
    }
}

void TMotorCadClie::focarContatos()
{
    visao_.MostrarAba(u"Contatos"_s);
    visao_.Focar(u"GridContatos"_s);
}

// Goes to the first free field that can be used. If the tab is hidden nothing happens, and if the
// tab is there but no field is usable, the contacts take the focus.
void TMotorCadClie::PFocaCamposPessoais()
{
    if (!visao_.Visivel(u"CampPes"_s))
        return;
    visao_.MostrarAba(kCamposPessoaisMotor);
    for (int n = 1; n <= kQtdCamposLivres; ++n) {
        const QString campo = u"EdCampoLivre"_s + QString::number(n);
        if (visao_.Visivel(campo) && visao_.Habilitado(campo)) {
            visao_.Focar(campo);
            return;
        }
    }
    focarContatos();
}

void TMotorCadClie::CepEntKeyDown(int Tecla)
{
    constexpr int kEnter = 13;
    if (Tecla != kEnter)
        return;
    // If either credit card field can be used, Enter makes no jump from here. Without them, the
    // next stop is the personal fields.
    for (const QString& c : {u"CartaoCredito1"_s, u"CartaoCredito2"_s})
        if (visao_.Visivel(c) && visao_.Habilitado(c))
            return;
    PFocaCamposPessoais();
}

void TMotorCadClie::EdCampoLivreExit(bool ParaEdicao)
{
    constexpr int kTab = 9;
    constexpr int kEnter = 13;
    // Moves on only when the field was left by Tab or Enter and the focus is not going to another
    // edit control; a mouse click elsewhere must not be overridden.
    if (ParaEdicao || (estado_.UltimaTecla != kTab && estado_.UltimaTecla != kEnter))
        return;
    if (visao_.Visivel(u"ProdutorRural"_s)) {
        visao_.MostrarAba(u"Produtor Rural"_s);
        // The producer's address is closed for legal entities and resellers by produtorRural, and
        // then the property name is the field to go to.
        visao_.Focar(visao_.Habilitado(u"EnderecoPR"_s) ? u"EnderecoPR"_s : u"NomeProp"_s);
        return;
    }
    focarContatos();
}

void TMotorCadClie::somenteDigitos(const QString& Controle)
{
    visao_.DefinirTexto(Controle, FSomenteDigitos(visao_.Texto(Controle)));
}

void TMotorCadClie::FaxExit()
{
    visao_.DefinirTexto(u"Fax"_s, FFormataTelefone(visao_.Texto(u"Fax"_s)));
}

void TMotorCadClie::GridContatosExit(TContatosCliente& Contatos)
{
    const int coluna = Contatos.ColunaAtual();
    // Leaving the grid formats just the current cell, and only if it is in the phone or fax
    // column.
    if (coluna == TContatosCliente::ColTelefone || coluna == TContatosCliente::ColFax) {
        const int linha = Contatos.Linha();
        Contatos.SetCelula(linha, coluna, FFormataTelefone(Contatos.Celula(linha, coluna)));
    }
    constexpr int kTab = 9;
    // Tab out of the grid continues to the OK button when it can be used, which closes the
    // keyboard path through the form.
    if (estado_.UltimaTecla == kTab && visao_.Visivel(u"BtOk"_s) && visao_.Habilitado(u"BtOk"_s))
        visao_.Focar(u"BtOk"_s);
}

// The message is only shown: the mode and the typed data remain, so the user can correct them and
// save again.
void TMotorCadClie::ClienteReconcileError(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
}
