/*
 * Runs the modes of the product form: idle, inclusion, alteration, exclusion and consultation. A
 * button click writes a one-letter Opcao into the shared state and calls PExecutaOpcao, which
 * hands over to the entry routine of that mode; the screen is reached through ctx_.Visao, the
 * window through porta_ and the register's other topics through rotinas_. FormCreate fills the
 * state from the user's rights and the parameters, and the modes later rely on those flags.
 * HabilitaOpcao sets the idle state, and PCancelaOperacao leads back to it. An inclusion can be
 * refused and cancelled from inside its own entry, so callers look at the mode again after
 * PExecutaOpcao returns.
 */
#include "registers/products/modos_cad_prod.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/impostos/perfil/perfilimposto_itens_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/pesquisa_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/tratamento_offline.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves both as the window title, restored at each clearing, and as the routine name that
// FormShow registers.
const QString kTitulo = u"Cadastro de Produtos"_s;
const QString kAbortar = u"Deseja realmente abortar esta operação?"_s;
const QString kDicaReferencia = u"Tecle Tab para Localizar Pela Referência"_s;

// The six buttons of the access-level table, in its order.
const QStringList kBotoesNivel = {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtLista"_s};

// The buttons that the modes switch off when one starts.
const QStringList kBotoesModo = {u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtInc"_s, u"BtLista"_s};

// The buttons POpVisiveis and POpNaoVisiveis show and hide together.
const QStringList kBotoesVisiveis = {u"BtInc"_s,      u"BtExc"_s,      u"BtCons"_s, u"BtPesq"_s,
                                     u"BtAlt"_s,      u"BtSair"_s,     u"BtLista"_s, u"BtProcura"_s,
                                     u"BtEtiqueta"_s, u"BtCancelar"_s, u"BtOk"_s};

}  // namespace

TModosCadProd::TModosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas)
{
}

TModosCadProd::~TModosCadProd() = default;

// ------------------------------------------------------------ helpers

QString TModosCadProd::paracad(const QString& Coluna)
{
    // The column is looked for before the row is read, as an installation's table may not have it.
    // A missing column and a missing row both give an empty text, which callers comparing with "S"
    // take as not set.
    const auto p = ParametrosDaConexao(ctx_.Conexao);
    if (!p->ParacadTemColuna(Coluna))
        return QString();
    const auto linha = p->RetornaParacad();
    if (!linha)
        return QString();
    if (Coluna.compare(u"CODEMPRESAPROD"_s, Qt::CaseInsensitive) == 0)
        return linha->GetCodempresaprod().trimmed().toUpper();
    if (Coluna.compare(u"ENVIAARQFISCINTERNET"_s, Qt::CaseInsensitive) == 0)
        return linha->GetEnviaArqFiscInternet().trimmed().toUpper();
    // The two columns above are the ones this reader knows. Another column gives an empty text
    // even when the table has it, so a new use needs its own branch.
    return QString();
}

QString TModosCadProd::parafat(const QString& Coluna)
{
    const auto linha = ParametrosDaConexao(ctx_.Conexao)->RetornaParafat();
    if (!linha)
        return QString();
    // Maps a column name to the getter that reads it and is built once, at the first call. The
    // keys are in capitals because the lookup puts the asked name in capitals.
    static const QHash<QString, QString (TParafat::*)() const> colunas = {
        {u"ACEITACUSTOZERO"_s, &TParafat::GetAceitacustozero},
        {u"PRECOPRODUTO1"_s, &TParafat::GetPrecoproduto1},
        {u"PRECOPRODUTO2"_s, &TParafat::GetPrecoproduto2},
        {u"PRECOPRODUTO3"_s, &TParafat::GetPrecoproduto3},
        {u"PRECOPRODUTO4"_s, &TParafat::GetPrecoproduto4},
        {u"CONTROLAPRODUTOFRACIONADO"_s, &TParafat::GetControlaprodutofracionado},
        {u"CONTROLEGRADE"_s, &TParafat::GetControlegrade},
    };
    // A name outside the map yields a null getter and so an empty text, the same answer as a
    // missing row.
    const auto leitor = colunas.value(Coluna.toUpper());
    return leitor ? ((*linha).*leitor)().trimmed().toUpper() : QString();
}

QString TModosCadProd::NivelAcesso() const
{
    return FNivelAcessoNomeForm(u"FCdProd"_s);
}

bool TModosCadProd::BloqueioOffline()
{
    // Writing is blocked when the installation works offline, this station is not the server and
    // the code mode is neither "S" nor "E". With "M" or an empty mode, for example, such a station
    // is blocked.
    TTratamentoOffline offline(ctx_.Conexao);
    if (!offline.UtilizaOffline() || offline.EhServidor())
        return false;
    const QString modo = paracad(u"CODEMPRESAPROD"_s);
    return modo != u"S"_s && modo != u"E"_s;
}

bool TModosCadProd::EstoquePorLocal()
{
    // Just the value 1 counts as stock per location; a missing row counts as no.
    const auto paratlm = ParametrosDaConexao(ctx_.Conexao)->RetornaParatlm();
    return paratlm && paratlm->GetContestoquelocal() == 1;
}

bool TModosCadProd::perguntarAbandono()
{
    // Outside an edit there is nothing to lose, so the answer is yes without a question.
    // Cancelling and closing both go through here.
    if (!ctx_.Estado.Editando())
        return true;
    return TMessageUtil::PerguntarPadraoNao(kAbortar, u"Confirmação"_s);
}

// ------------------------------------------------------------ creation

void TModosCadProd::lerPermissaoAbaPrecos()
{
    // Starts as refused, so a logged user who is not found loses the price tab. When the search
    // fails, the alert is shown and both the tab and the flag stay as they were.
    bool permite = false;
    try {
        TCadusuaDao dao(ctx_.Conexao);
        if (const auto usuario = dao.BuscaUsuario(ValoresLogin().UsuarioLogado))
            permite = usuario->GetPermissaoAbaPreco();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao verificar permissão de usuário\r"_s + MensagemDe(e));
        return;
    }
    // The tab and the flag change together: entrarInclusao reads the flag to refuse an inclusion
    // whose mandatory prices the user could not fill in.
    ctx_.Visao.Mostrar(u"Precos"_s, permite);
    ctx_.Estado.SemAcessoAbaPrecos = !permite;
}

void TModosCadProd::lerDireitosAgrupamento()
{
    TEstadoCadProd& e = ctx_.Estado;
    // The three flags are lowered first, so a master user leaves here with full rights and nothing
    // remains from an earlier reading.
    e.SemDireitoIncluirGrupo = e.SemDireitoIncluirSubGrupo = e.SemDireitoIncluirMarca = false;
    if (FUsuarioLogadoMestre())
        return;
    // Level "0" is what takes the right away; any other answer, an empty one included, leaves it.
    auto semDireito = [](const QString& Form) {
        QString nivel;
        FNivelAcessoForm(Form, nivel);
        return nivel == u"0"_s;
    };
    e.SemDireitoIncluirGrupo = semDireito(u"FCDGRUPO"_s);
    e.SemDireitoIncluirSubGrupo = semDireito(u"FCDPROSG"_s);
    e.SemDireitoIncluirMarca = semDireito(u"FrmCadastroDeMarcas"_s);
}

void TModosCadProd::lerModoCodigoProduto()
{
    // The mode is 0 when the parameter has none of the known letters, 1 for "S", 2 for "M" and 3
    // for "E". It turns to -1 when "E" is chosen but a branch code does not fit it, and
    // entrarInclusao then refuses to include.
    TEstadoCadProd& e = ctx_.Estado;
    e.ModoCodigoProduto = 0;
    const QString modo = paracad(u"CODEMPRESAPROD"_s);
    if (modo == u"S"_s)
        e.ModoCodigoProduto = 1;
    else if (modo == u"M"_s)
        e.ModoCodigoProduto = 2;
    else if (modo == u"E"_s)
        e.ModoCodigoProduto = 3;
    if (e.ModoCodigoProduto != 3)
        return;
    TFiliaisDao filiais(ctx_.Conexao);
    // A branch code must start with zero to count as one digit: "01" passes, while "12" brings the
    // warning and sets the mode to -1. The loop goes on after a bad code, so each such branch gets
    // its own message.
    for (const auto& [codigo, nome] : filiais.CodigosENomes()) {
        if (codigo.startsWith(u'0'))
            continue;
        TMessageUtil::MostrarInformacao(
            u"Foi selecionada a opção de usar código de empresa de 1 dígito mas, no entanto, a filial \"%1 %2\" "
            "possui um código de dois dígitos.\r\nNão será viável realizar cadastros de produtos novos até que "
            "este problema esteja sanado.\r\nFavor, entrar em contato com o suporte técnico."_s.arg(codigo, nome));
        e.ModoCodigoProduto = -1;
    }
}

// The fiscal file sent over the internet carries the products' items of the
// state's special regime: their columns must be in the product table.
void TModosCadProd::lerPortaria790()
{
    // Ends true when the parameter is "S" and both columns exist. With a column missing the user
    // is told which one, and the flag stays false.
    ctx_.Estado.UsaPortaria790 = false;
    if (paracad(u"ENVIAARQFISCINTERNET"_s) != u"S"_s)
        return;
    const bool item = TFuncoesBD::ExisteCampo(ctx_.Conexao, u"PRODUTO"_s, u"ITEMPORTARIA790"_s);
    const bool enviado = TFuncoesBD::ExisteCampo(ctx_.Conexao, u"PRODUTO"_s, u"ENVIADO"_s);
    if (!item && !enviado)
        TMessageUtil::MostrarInformacao(u"O sistema não localizou os campos \"itemportaria790\" e \"enviado\" em "
                                        "sua tabela de produtos. Favor, chamar suporte."_s);
    else if (!item)
        TMessageUtil::MostrarInformacao(u"O sistema não localizou o campo \"itemportaria790\" em sua tabela de "
                                        "produtos. Favor, chamar suporte."_s);
    else if (!enviado)
        TMessageUtil::MostrarInformacao(u"O sistema não localizou o campo \"enviado\" em sua tabela de produtos. "
                                        "Favor, chamar suporte."_s);
    else
        ctx_.Estado.UsaPortaria790 = true;
}

void TModosCadProd::lerOrdenar()
{
    const TIniFile ini(plataforma::arquivoNaPasta(u"Quenvar.ini"_s));
    bool ok = false;
    const int indice = ini.ReadString(u"FCdProd"_s, u"Ordenar"_s, u"0"_s).trimmed().toInt(&ok);
    const auto paracadLinha = ParametrosDaConexao(ctx_.Conexao)->RetornaParacad();
    // The sort list has a seventh entry when the first free field has a caption. A saved index of
    // 6 is therefore valid with the caption and falls back to 0 without it; text that is not a
    // number and negative values also give 0.
    const int entradas = paracadLinha && !paracadLinha->GetCampolivreprod1().trimmed().isEmpty() ? 7 : 6;
    ordenar_ = ok && indice >= 0 && indice < entradas ? indice : 0;
}

void TModosCadProd::FormCreate()
{
    TEstadoCadProd& e = ctx_.Estado;
    porta_.PosicionarJanela();
    porta_.InstalarRodaComoSetas(true);
    lerPermissaoAbaPrecos();
    e.Opcao.clear();
    e.CopiandoProduto = false;
    e.CodigoCopiado.clear();
    e.CarregandoCopia = false;
    const auto paratlm = ParametrosDaConexao(ctx_.Conexao)->RetornaParatlm();
    // The caption changes for any positive value, while EstoquePorLocal asks for exactly 1.
    if (paratlm && paratlm->GetContestoquelocal() > 0)
        ctx_.Visao.DefinirTexto(u"lblLocalizacao"_s, u"Local"_s);
    lerDireitosAgrupamento();
    lerModoCodigoProduto();
    lerPortaria790();
    e.UsaNFe = configuracoesFiscais::FUtilizaNFe(ctx_.Conexao);
    const auto paranfse = ParametrosDaConexao(ctx_.Conexao)->RetornaParanfse();
    e.PrefeituraNFSe = paranfse ? paranfse->GetPrefeitura() : 0;
    lerOrdenar();
    rotinas_.PLeiauteCriacao();
    ctx_.Visao.Mostrar(u"btDadosECommerce"_s, rotinas_.FMostraDadosECommerce());
    // Raised last, so that FormClose saves the settings and undoes the window's hooks just for a
    // creation that reached its end.
    criado_ = true;
}

void TModosCadProd::FormShow()
{
    TEstadoCadProd& e = ctx_.Estado;
    TThreadDataAnalyticsRest::RegistrarRotina(kTitulo);
    // This part of the layout runs at every showing; the part further down is skipped when a
    // pending code is loaded.
    rotinas_.PLeiauteExibicaoInicio();
    e.RegistroCarregado = false;
    // A pending code is taken up unless an alteration is under way, whose data would be replaced.
    // This path returns early and leaves the idle state and the subgroup filter alone.
    if (!e.CodigoPendente.isEmpty() && !e.Alteracao()) {
        // The pending code (a caller's, the selection screen's) is loaded
        // before it is brought to the shown state.
        rotinas_.PMostraDados();
        if (pesquisa_)
            pesquisa_->VoltaCons();
        return;
    }
    rotinas_.PLeiauteExibicaoFim();
    // A mode already set survives a new showing of the window; the idle state is built just when
    // there is none.
    if (e.Opcao.isEmpty())
        HabilitaOpcao();
    rotinas_.PFiltraSubGrupos();
    rotinas_.PReiniciaIndiceGrade();
    ctx_.Visao.Mostrar(u"TabComplementos"_s, true);
}

// ------------------------------------------------------------ idle and permissions

void TModosCadProd::HabilitaOpcao()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    // With a record loaded the form rests in consultation, otherwise in no mode at all. Whoever
    // wants the empty mode must lower RegistroCarregado before calling, as PCancelaOperacao does.
    e.Opcao = e.RegistroCarregado ? u"C"_s : QString();
    for (const QString& b : {u"BtOk"_s, u"btExportar"_s, u"BtCancelar"_s, u"BtAnterior"_s, u"BtProximo"_s,
                             u"BtRepetir"_s})
        v.Habilitar(b, false);

    const QString nivel = NivelAcesso();
    // Inc, Alt, Exc, Cons, Pesq, Lista by level.
    static const QHash<QString, QList<bool>> tabela = {
        {u"3"_s, {true, true, true, true, true, true}},
        {u"2"_s, {true, true, false, true, true, true}},
        {u"1"_s, {false, false, false, true, true, false}},
    };
    // The position in the row decides the button, so the rows must keep the order of kBotoesNivel.
    // Level "2", for instance, has false in third place, which closes BtExc. An unknown level gets
    // six times false.
    const QList<bool> ligados = tabela.value(nivel, QList<bool>(6, false));
    for (int i = 0; i < kBotoesNivel.size(); ++i)
        v.Habilitar(kBotoesNivel.at(i), ligados.at(i));
    if (nivel == u"3"_s || nivel == u"2"_s)
        v.Focar(u"BtInc"_s);
    else if (nivel == u"1"_s)
        v.Focar(u"BtCons"_s);

    rotinas_.PCamposNaoEnabled();
    // Comes after the level table because it has to override it: on a blocked station even level
    // "3" keeps just consultation, search and list.
    if (BloqueioOffline()) {
        for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s})
            v.Habilitar(b, false);
        v.Focar(u"BtCons"_s);
    }
}

void TModosCadProd::PTestaPermissao()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString nivel = NivelAcesso();
    // The level can only open buttons here; what closes them are the offline rules below, which is
    // why they follow.
    if (nivel == u"3"_s) {
        v.Habilitar(u"BtAlt"_s, true);
        v.Habilitar(u"BtExc"_s, true);
    } else if (nivel == u"2"_s) {
        v.Habilitar(u"BtAlt"_s, true);
    }

    // Without offline work, or on the server itself, the level alone decides.
    TTratamentoOffline offline(ctx_.Conexao);
    if (!offline.UtilizaOffline() || offline.EhServidor())
        return;
    // On an offline station any code mode other than "S" closes alteration and exclusion. An
    // exclusion already started is explained to the user and then goes through the cancel button's
    // routine.
    if (paracad(u"CODEMPRESAPROD"_s) != u"S"_s) {
        v.Habilitar(u"BtAlt"_s, false);
        v.Habilitar(u"BtExc"_s, false);
        if (ctx_.Estado.Exclusao()) {
            TMessageUtil::MostrarAlerta(u"Não é possível excluir este produto pois existe integração offline e o "
                                        "mesmo só poderá ser excluído no servidor."_s);
            BtCancelarClick();
        }
        return;
    }
    // The first two characters of the product code are compared with those of the logged branch.
    // With branch "01", a product whose code starts with "02" cannot be excluded from here, though
    // its alteration stays as the level left it.
    if (!v.Texto(u"CodProd"_s).startsWith(ValoresLogin().FilialLogada.left(2))) {
        v.Habilitar(u"BtExc"_s, false);
        if (ctx_.Estado.Exclusao()) {
            TMessageUtil::MostrarAlerta(u"Não é possível excluir este produto pois o mesmo não pertence a esta filial."_s);
            BtCancelarClick();
        }
    }
}

void TModosCadProd::POpVisiveis()
{
    for (const QString& b : kBotoesVisiveis)
        ctx_.Visao.Mostrar(b, true);
}

void TModosCadProd::POpNaoVisiveis()
{
    for (const QString& b : kBotoesVisiveis)
        ctx_.Visao.Mostrar(b, false);
}

// ------------------------------------------------------------ modes

void TModosCadProd::PExecutaOpcao()
{
    IVisaoCadProd& v = ctx_.Visao;
    // The buttons are set before the mode is entered. An entry that refuses ends in HabilitaOpcao,
    // which restores the idle buttons; setting them afterwards would undo that.
    v.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : kBotoesModo)
        v.Habilitar(b, false);
    const TEstadoCadProd& e = ctx_.Estado;
    if (e.Inclusao())
        entrarInclusao();
    else if (e.Alteracao())
        entrarAlteracao();
    else if (e.Exclusao())
        entrarExclusao();
    else if (e.Consulta())
        entrarConsulta();
    else
        return;
    // The mode is read again because entrarInclusao may have cancelled it. The empty mode keeps
    // the personal fields from being opened on an idle form.
    if (!ctx_.Estado.Opcao.isEmpty())
        rotinas_.PEnabledCamposPessoais();
}

void TModosCadProd::entrarInclusao()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirStatus(0, u"Inclusão"_s);
    // Clearing precedes opening the fields and writing the defaults, since it would wipe those
    // defaults if it came later.
    PCamposLimpa();
    rotinas_.PCamposEnabled();
    rotinas_.PVisibilidadeAbasICMS();
    v.Habilitar(u"Desativado"_s, false);
    v.DefinirTexto(u"Fracionado"_s, parafat(u"CONTROLAPRODUTOFRACIONADO"_s) == u"S"_s ? u"S"_s : u"N"_s);
    v.Habilitar(u"BtOk"_s, true);
    v.MostrarAba(u"DadosIniciais"_s);

    // A user without the price tab may include when no price is mandatory. A price is mandatory
    // when ACEITACUSTOZERO is "N" or one of the four PRECOPRODUTO settings is "0": with "S" and
    // PRECOPRODUTO3 at "0", the loop stops after n = 3 and the inclusion is refused. Missing
    // parameters make nothing mandatory.
    if (e.SemAcessoAbaPrecos) {
        bool obrigatorio = parafat(u"ACEITACUSTOZERO"_s) == u"N"_s;
        for (int n = 1; n <= 4 && !obrigatorio; ++n)
            obrigatorio = parafat(u"PRECOPRODUTO"_s + QString::number(n)) == u"0"_s;
        if (obrigatorio) {
            TMessageUtil::MostrarAlerta(u"Não será possível incluir o produto pois o usuário\rnão possui permissão "
                                        "de acesso a aba de preços e a\rinformação de preço é obrigatória."_s);
            // Cancelling empties the mode, which is how PExecutaOpcao and BtIncClick learn of the
            // refusal. The return keeps the inclusion defaults off the idle form.
            PCancelaOperacao();
            return;
        }
    }
    if (FUsaSTNaSaidaPorUF())
        rotinas_.PPreparaSTPorUF();
    // The value -1 comes from lerModoCodigoProduto at creation, so a corrected branch code is
    // noticed when the form is created again.
    if (e.ModoCodigoProduto == -1) {
        TMessageUtil::MostrarInformacao(
            u"Opção inválida para geração de código de produto.\r\nNão será possível realizar uma inclusão até que "
            "o problema esteja sanado.\r\nFavor, entrar em contato com o suporte técnico."_s);
        PCancelaOperacao();
        return;
    }
    // In mode 2 the user begins at the code itself; in the other modes the product type comes
    // first.
    v.Focar(e.ModoCodigoProduto == 2 ? u"CodProd"_s : u"TipoProd"_s);
    // Writes just to controls that are enabled, so an option closed by the layout or by another
    // topic keeps its value.
    auto marcar = [&v](const QString& Controle, bool Sim) {
        if (v.Habilitado(Controle))
            v.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s);
    };
    marcar(u"chkControleSerie"_s, false);
    marcar(u"chkControleLote"_s, false);
    marcar(u"chkImportaLandix"_s, true);
    marcar(u"chkSemGtin"_s, true);

    TFiliaisDao filiais(ctx_.Conexao);
    // Applies when the logged branch exists and its tax regime is "S". The four PIS and COFINS
    // codes are then written even while a copy is loading.
    if (const auto filial = filiais.Busca(ValoresLogin().FilialLogada);
        filial && filial->GetRegimetributario().trimmed().toUpper() == u"S"_s) {
        for (const QString& c : {u"CstPis"_s, u"CstCofins"_s, u"CstPisEnt"_s, u"CstCofinsEnt"_s})
            v.DefinirTexto(c, u"99"_s);
        // While a copy is loading, the branch's default codes are held back so that they do not
        // replace those of the copied product.
        if (!e.CarregandoCopia) {
            v.DefinirTexto(u"CodTribut00"_s, filial->GetCST_Padrao_SN());
            if (!rotinas_.PossuiListaCsosn() && !filial->GetCSOSN_Padrao_SN().trimmed().isEmpty())
                PCsosnPadraoInclusao(filial->GetCSOSN_Padrao_SN().trimmed());
        }
    }
    // Comes last because PCamposEnabled, called earlier, may have opened the write-off fields that
    // this closes.
    PVerificaProdutoBaixarSped();
}

void TModosCadProd::entrarAlteracao()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirStatus(0, u"Alteração"_s);
    v.DefinirStatus(1, kDicaReferencia);
    rotinas_.PLimpaEdicaoGrade();
    // A loaded record goes straight into editing with its code locked, as the code identifies it.
    // Without one, the fields are cleared and the code and reference open so that the product can
    // be found first.
    if (e.RegistroCarregado) {
        rotinas_.PCamposEnabled();
        v.Habilitar(u"CodProd"_s, false);
        v.Habilitar(u"BtOk"_s, true);
        v.Habilitar(u"BtAnterior"_s, false);
        v.Habilitar(u"BtProximo"_s, false);
        rotinas_.PMostraDados();
        v.MostrarAba(u"DadosIniciais"_s);
        // The conversion factor matters when the entry and exit units differ. It can be edited
        // with level "2" or "3" and no movement yet, as changing it would alter the meaning of
        // quantities already moved. For a product bought in one unit and sold in another, without
        // movement, the factor opens and the serial control is set to "N" and closed; with
        // movement the factor closes.
        if (v.Texto(u"UnidadeEnt"_s) != v.Texto(u"UnidadeSaida"_s)) {
            const QString codigo = v.Texto(u"CodProd"_s);
            const QString nivel = NivelAcesso();
            // The movement is looked up just for levels "2" and "3"; for the others the answer is
            // already no.
            if ((nivel != u"2"_s && nivel != u"3"_s) || rotinas_.FPossuiMovimentacao(codigo)) {
                v.Habilitar(u"FatorConversao"_s, false);
                v.Habilitar(u"MultDivide"_s, false);
                v.Habilitar(u"chkControleSerie"_s, !rotinas_.FProdutoEmFichaTecnica(codigo));
            } else {
                v.Habilitar(u"FatorConversao"_s, true);
                v.Habilitar(u"MultDivide"_s, true);
                v.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
                v.Habilitar(u"chkControleSerie"_s, false);
            }
        }
        rotinas_.CodProdBaixaExit2();
        v.Focar(u"TipoProd"_s);
        if (!rotinas_.PossuiTipoGrade())
            rotinas_.VerificaUnidades();
        if (FUsaSTNaSaidaPorUF())
            rotinas_.PPreparaSTPorUF();
    } else {
        PCamposLimpa();
        v.Habilitar(u"BtOk"_s, true);
        v.Habilitar(u"CodProd"_s, true);
        v.Habilitar(u"Referencia"_s, true);
        v.MostrarAba(u"DadosIniciais"_s);
        v.Focar(u"CodProd"_s);
    }

    static const QStringList ipi = {u"LabelIPI"_s, u"AliqIPI"_s, u"lbValorIPI"_s, u"ValorIPI"_s};
    static const QStringList enquadramento = {u"CodEnquad"_s, u"DescEnquad"_s};
    const QString tipo = v.Texto(u"TipoProd"_s).trimmed().toUpper();
    // Types "P" and "I" keep the IPI fields. The rate and value open when no tax profile is
    // demanded and the product has none, while the framing code opens in either case. For another
    // type, such as "S", the fields are emptied as well as closed, so no old value is left to be
    // saved.
    if (tipo == u"P"_s || tipo == u"I"_s) {
        const auto config = ParametrosDaConexao(ctx_.Conexao)->RetornaPerfilImpostoConfig();
        if (!config->GetObrigaPerfilImposto() && !rotinas_.PossuiPerfilImposto())
            for (const QString& c : ipi)
                v.Habilitar(c, true);
        for (const QString& c : enquadramento)
            v.Habilitar(c, true);
    } else {
        for (const QString& c : {u"AliqIPI"_s, u"ValorIPI"_s, u"CodEnquad"_s, u"DescEnquad"_s})
            v.DefinirTexto(c, QString());
        for (const QString& c : ipi + enquadramento)
            v.Habilitar(c, false);
    }
    if (FUsaSTNaSaidaPorUF())
        rotinas_.PPreparaSTPorUF();
}

void TModosCadProd::entrarExclusao()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirStatus(0, u"Exclusão"_s);
    // A loaded record goes directly to the exclusion routine; otherwise the code is opened so that
    // the product can be chosen.
    if (e.RegistroCarregado) {
        rotinas_.PExclui(false);
    } else {
        PCamposLimpa();
        v.Habilitar(u"BtOk"_s, true);
        v.Habilitar(u"CodProd"_s, true);
        v.MostrarAba(u"DadosIniciais"_s);
        v.Focar(u"CodProd"_s);
    }
    // Lowered on both paths, so the next HabilitaOpcao ends without a mode instead of in
    // consultation.
    e.RegistroCarregado = false;
}

void TModosCadProd::entrarConsulta()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirStatus(0, u"Consulta"_s);
    v.DefinirStatus(1, kDicaReferencia);
    PCamposLimpa();
    // These open after the clearing; the code and the reference are the two keys a product can be
    // searched by here.
    for (const QString& c : {u"BtOk"_s, u"CodProd"_s, u"Referencia"_s})
        v.Habilitar(c, true);
    v.MostrarAba(u"DadosIniciais"_s);
    v.Focar(u"CodProd"_s);
}

// ------------------------------------------------------------ clearing and cancelling

void TModosCadProd::PCamposLimpa()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    porta_.LimparCampos();
    rotinas_.PLimpaEstadoRegistro();
    // Both codes are lost at every clearing, so a caller that needs them must set them afterwards,
    // as BtRepetirClick does.
    e.CodigoPendente.clear();
    e.CodigoCopiado.clear();
    v.Habilitar(u"BtAnterior"_s, false);
    v.Habilitar(u"BtProximo"_s, false);
    // An empty date is the mask with blanks in place of the digits, ten characters in all, and not
    // an empty text.
    v.DefinirTexto(u"DataIniPromocao"_s, u"  /  /    "_s);
    v.DefinirTexto(u"DataFimPromocao"_s, u"  /  /    "_s);
    v.DefinirStatus(1, QString());
    v.DefinirTitulo(kTitulo);
    v.DefinirTexto(u"chkControleLote"_s, u"N"_s);
    v.DefinirIndice(u"rgTipoLista"_s, 0);
    v.DefinirDica(u"DadosIniciais"_s, QString());
    porta_.ProcessarEventos();
    e.CopiandoProduto = false;
    rotinas_.PLimpaEdicaoGrade();
    v.DefinirTexto(u"ckAgrotoxico"_s, u"N"_s);
    // Pick-up and delivery form a pair: one is written "S" and the other "N", so that one choice
    // is marked after a clearing.
    v.DefinirTexto(u"rdbRetirada"_s, u"S"_s);
    v.DefinirTexto(u"rdbEntrega"_s, u"N"_s);
    v.DefinirTexto(u"rdbBaixaAutomatica"_s, u"N"_s);
}

// The pending sale units are those the open form wrote (the units topic
// keeps their keys): another workstation's rows without code, or an older
// session's, are left alone.
void TModosCadProd::excluirUnidadesPendentes()
{
    // The keys come from the units topic. With none pending, the database is not touched.
    const QList<TUnidadePendenteCadProd> pendentes = rotinas_.UnidadesPendentes();
    if (pendentes.isEmpty())
        return;
    TProdunidDao dao(ctx_.Conexao);
    for (const TUnidadePendenteCadProd& u : pendentes)
        dao.ExcluirUnidadeSemProduto(u.Unidade, u.CodEmpresa);
}

void TModosCadProd::PCancelaOperacao()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    // Runs while the cancelled mode is still set; the calls further down repeat it once
    // HabilitaOpcao has emptied the mode, as its result depends on it.
    PHabilitaLocalEstoque();
    v.Mostrar(u"lblMarkup"_s, false);
    e.CopiandoProduto = false;
    e.CodigoCopiado.clear();
    v.DefinirStatus(1, QString());
    v.DefinirTitulo(kTitulo);

    // The record is shown again first, which puts its code back on screen.
    // PApagaPerfilImpostoProduto takes the code from there, so this must stay ahead of
    // PCamposLimpa. The profile is deleted when the integration linked it, so that a cancelled
    // alteration does not leave it behind.
    if (e.Alteracao()) {
        rotinas_.PMostraDados();
        if (e.PerfilVinculadoIntegracao && rotinas_.PossuiPerfilImposto())
            PApagaPerfilImpostoProduto();
    }
    e.PerfilVinculadoIntegracao = false;

    // Must come before HabilitaOpcao, which would otherwise leave the form in consultation.
    e.RegistroCarregado = false;
    rotinas_.PCamposNaoEnabled();
    PCamposLimpa();
    v.MostrarAba(u"DadosIniciais"_s);
    HabilitaOpcao();
    PHabilitaLocalEstoque();
    rotinas_.PLimpaConfirmacaoGrade();
    rotinas_.PLimpaIcmsFilial();

    excluirUnidadesPendentes();

    v.DefinirDica(u"DadosIniciais"_s, QString());
    porta_.ProcessarEventos();
    v.DefinirStatus(0, QString());
    rotinas_.PRecarregaMarcas();
    if (FUsaSTNaSaidaPorUF())
        rotinas_.PDesabilitaSTPorUF();
    PHabilitaLocalEstoque();
}

// ------------------------------------------------------------ buttons

void TModosCadProd::BtIncClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    rotinas_.PReiniciaIndiceGrade();
    // Opened before the mode starts, because a refused inclusion closes it again.
    v.Habilitar(u"BtRepetir"_s, true);
    ctx_.Estado.Opcao = u"I"_s;
    PExecutaOpcao();
    if (!ctx_.Estado.Inclusao()) {
        // The inclusion was refused and the form is idle again.
        v.Habilitar(u"BtRepetir"_s, false);
        return;
    }
    PHabilitaLocalEstoque();
    PHabilitaAliquotaFCP();
    // The price-by-grade tab appears when CONTROLEGRADE is "S"; a missing parameter hides it.
    v.Mostrar(u"tbsPrecoGrade"_s, parafat(u"CONTROLEGRADE"_s) == u"S"_s);
    rotinas_.PHabilitaGradeServico();
}

void TModosCadProd::BtAltClick()
{
    ctx_.Estado.Opcao = u"A"_s;
    PExecutaOpcao();
    rotinas_.PHabilitaGradeServico();
}

void TModosCadProd::BtExcClick()
{
    ctx_.Estado.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TModosCadProd::BtConsClick()
{
    ctx_.Estado.Opcao = u"C"_s;
    // Each consultation starts with the code as search key, whatever key the last one used.
    ctx_.Estado.ChavePesquisa = u"Código"_s;
    PExecutaOpcao();
}

void TModosCadProd::BtCancelarClick()
{
    // Answering no leaves the form and its mode exactly as they were.
    if (!perguntarAbandono())
        return;
    PCancelaOperacao();
    IVisaoCadProd& v = ctx_.Visao;
    // Follows PCancelaOperacao because its first PHabilitaLocalEstoque, still in the old mode, may
    // have opened this button.
    v.Habilitar(u"BbEstLocal"_s, false);
    if (EstoquePorLocal()) {
        v.Habilitar(u"MostraLocal"_s, false);
        v.Habilitar(u"CodLocal"_s, false);
    } else {
        v.Habilitar(u"CodLocalizacao"_s, false);
        v.Habilitar(u"MostraLocalizacao"_s, false);
    }
    rotinas_.PLiberaGradeGravacao();
    ctx_.Estado.CarregandoCopia = false;
    rotinas_.PFechaAplicacoes();
}

void TModosCadProd::BtSairClick()
{
    porta_.FecharJanela();
}

void TModosCadProd::BtRepetirClick()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = porta_.BuscarDadosProduto().trimmed();
    if (codigo.isEmpty())
        return;
    e.CodigoPendente = codigo;
    int grade = 0;
    // The call serves to learn whether the product exists; the grade it fills in is not used here.
    if (!TProdutoDaoImpl::RetornaGrade(ctx_.Conexao, codigo, grade)) {
        TMessageUtil::MostrarAlerta(u"Produto não localizado."_s);
        return;
    }
    // The copy flags are set before PMostraDados, so the topics that load the record can tell a
    // copy from an ordinary showing.
    e.CopiandoProduto = true;
    e.CodigoCopiado = codigo;
    e.CarregandoCopia = true;
    rotinas_.PMostraDados();
    // The flag is down while the code is emptied and the focus moves, then goes up again for the
    // taxes. It stays up after this method, until the operation is cancelled or the form closes.
    e.CarregandoCopia = false;
    v.DefinirTexto(u"CodProd"_s, QString());
    v.Focar(u"TipoProd"_s);
    e.CarregandoCopia = true;
    rotinas_.PCarregaTributosCopia(codigo);
    // The service activity is copied for products of type "S", and just where NF-e is in use or
    // the branch has a city hall set for NFS-e.
    if ((e.UsaNFe || e.PrefeituraNFSe > 0) && v.Texto(u"TipoProd"_s).trimmed().toUpper() == u"S"_s)
        rotinas_.PCopiaAtividadeServico();
}

void TModosCadProd::BtConfigClick()
{
    porta_.AbrirConfiguracaoProduto();
    // The settings screen may have changed PARAFAT: read it again.
    TParametrosBO::getInstancia()->RecarregaTodos();
}

void TModosCadProd::BtIncluiMenTb1Click()
{
    porta_.AbrirMensagensTributarias();
}

void TModosCadProd::SbVoltarClick()
{
    ctx_.Visao.Mostrar(u"BtOutrasTrib"_s, false);
    ctx_.Visao.Mostrar(u"BtOutrasTribut"_s, true);
}

void TModosCadProd::cbxPropagarClick()
{
    // Warns when the box becomes marked; unmarking it is silent.
    if (ctx_.Visao.Texto(u"cbxPropagar"_s) == u"S"_s)
        TMessageUtil::MostrarAlerta(u"ATENÇÃO: Todos os preços das outras filiais serão atualizados."_s);
}

// ------------------------------------------------------------ closing

void TModosCadProd::gravarIni()
{
    TIniFile ini(plataforma::arquivoNaPasta(u"Quenvar.ini"_s));
    ini.WriteString(u"FCdProd"_s, u"Ordenar"_s, QString::number(ordenar_));
    ini.WriteString(u"FCdProd"_s, u"Width"_s, QString::number(porta_.LarguraJanela()));
    ini.WriteString(u"FCdProd"_s, u"Height"_s, QString::number(porta_.AlturaJanela()));
}

bool TModosCadProd::FormClose()
{
    // Returning false tells the caller that the window must stay open.
    if (!perguntarAbandono())
        return false;
    // The flag is lowered inside, so a second closing does not save the settings or remove the
    // wheel hook again.
    if (criado_) {
        gravarIni();
        porta_.FecharSelecaoProdutos();
        porta_.InstalarRodaComoSetas(false);
        criado_ = false;
    }
    // The next screen that asks for parameters reads them again; the shared
    // instance stays, as other open screens hold it.
    TParametrosBO::getInstancia()->RecarregaTodos();
    rotinas_.PLiberaObjetosFechamento();
    ctx_.Estado.CarregandoCopia = false;
    return true;
}

// ------------------------------------------------------------ service predicates

bool TModosCadProd::FUsaSTNaSaidaPorUF()
{
    // Callers should not take this for a plain test: each positive answer also moves the ST
    // segment on screen. A missing parameter row gives false, and so does a failed reading, after
    // its message.
    try {
        // A fresh read at every call: the setting may change while the form
        // is open.
        const auto paranf = TParametrosBO::NovaInstancia(ctx_.Conexao)->RetornaParanf();
        if (!paranf || paranf->GetUsaSTnaSaidaPorUF().trimmed().toUpper() != u"S"_s)
            return false;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Desculpe, houve uma falha ao verificar qual o método para calcular a Subst. "
                                  "Tributária. Favor atualizar o banco de dados, obrigado!"_s + MensagemDe(e));
        return false;
    }
    porta_.MoverSegmentoST();
    return true;
}

void TModosCadProd::PHabilitaLocalEstoque()
{
    const TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    const bool consultaOuMostrado = e.Mostrado() || e.Consulta();
    if (EstoquePorLocal()) {
        // A disabled code control counts as having no code even when it shows one. Without a code,
        // the controls change just for a record shown, a consultation or an inclusion.
        const bool semCodigo = !v.Habilitado(u"CodProd"_s) || v.Texto(u"CodProd"_s).trimmed().isEmpty();
        if (semCodigo && !consultaOuMostrado && !e.Inclusao())
            return;
        v.Habilitar(u"BbEstLocal"_s, true);
        v.Habilitar(u"lblLocalizacao"_s, true);
        v.Mostrar(u"CodLocalizacao"_s, false);
        v.Mostrar(u"MostraLocalizacao"_s, false);
        rotinas_.PVisibilidadeLocalizacao();
        rotinas_.PHabilitaGradeServico();
        return;
    }
    v.Habilitar(u"BbEstLocal"_s, false);
    // Without stock per location, a record shown or in consultation keeps its location controls as
    // they are; just the button above is closed.
    if (!consultaOuMostrado) {
        v.Habilitar(u"lblLocalizacao"_s, true);
        v.Mostrar(u"CodLocal"_s, false);
        v.Mostrar(u"MostraLocal"_s, false);
        rotinas_.PVisibilidadeLocalizacao();
    }
}

void TModosCadProd::PHabilitaAliquotaFCP()
{
    const bool servico = ctx_.Visao.Texto(u"TipoProd"_s).trimmed().toUpper() == u"S"_s;
    // Needs an alteration of something other than a service, so the call made by BtIncClick closes
    // the button.
    ctx_.Visao.Habilitar(u"btnAliqFCP"_s, ctx_.Estado.Alteracao() && !servico);
}

void TModosCadProd::PHabilitaPrecos()
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool editando = ctx_.Estado.Editando();
    // The rights arrive as a text in which each digit opens a price level and "C" opens the cost.
    // "13C" gives prices 1 and 3 and the cost.
    const QString direitos = rotinas_.PrecosAAlterar();
    bool algum = false;
    bool nivel[4];
    for (int n = 0; n < 4; ++n) {
        nivel[n] = editando && direitos.contains(QChar(u'1' + n));
        algum = algum || nivel[n];
    }
    // One permitted level is enough to open the markup button.
    v.Habilitar(u"btnMarkup"_s, algum);
    const bool markup = rotinas_.CalculaPrecoMarkup();
    for (int n = 0; n < 4; ++n) {
        // The first level has no number in its control names: n = 0 gives "Preco" and n = 2 gives
        // "Preco3".
        const QString sufixo = n == 0 ? QString() : QString::number(n + 1);
        // Under markup the prices and profits are computed, so they stay closed whatever the
        // rights; the price description still follows them.
        v.Habilitar(u"Preco"_s + sufixo, !markup && nivel[n]);
        v.Habilitar(u"Lucro"_s + sufixo, !markup && nivel[n]);
        v.Habilitar(u"DescricaoPreco"_s + sufixo, nivel[n]);
    }
    // Under markup the cost controls are not touched here and keep the state they had.
    if (!markup) {
        const bool custo = editando && direitos.contains(u'C');
        v.Habilitar(u"PrecoCusto"_s, custo);
        v.Habilitar(u"CalculaCusto"_s, custo);
    }
}

void TModosCadProd::PVerificaProdutoBaixarSped()
{
    // Nothing happens for a branch that has no SPED parameters.
    if (!ParametrosDaConexao(ctx_.Conexao)->BuscaParamsped(ValoresLogin().FilialLogada))
        return;
    IVisaoCadProd& v = ctx_.Visao;
    for (const QString& c : {u"Label21"_s, u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s, u"btProdBaixa"_s})
        v.Habilitar(c, false);
    // The write-off product is neither erased nor changed: its fields are closed and the user is
    // told why.
    if (!v.Texto(u"CodProdBaixa"_s).trimmed().isEmpty())
        TMessageUtil::MostrarAlerta(
            u"Este item possui produto a baixar e devido ao SPED não permitir este tipo de movimentação\ressa "
            "configuração será desabilitada. O recomendado é desativar este produto para\revitar possíveis "
            "problemas na geração do arquivo SPED."_s);
}

void TModosCadProd::PCsosnPadraoInclusao(const QString& CodCsosn)
{
    // The list may already hold the product's own codes, and those must not be replaced by the
    // branch's default. Checking here protects every caller.
    if (rotinas_.PossuiListaCsosn())
        return;
    auto lista = std::make_unique<TColCSOSNPorProduto>();
    auto linha = std::make_unique<TCSOSNPorProduto>();
    linha->SetCodcsosn(CodCsosn);
    linha->SetOperacao(0);
    linha->SetTipopessoa(0);
    linha->SetPadrao(1);
    // Releasing the pointer hands the row over to the list, so it must not be used or freed here
    // afterwards.
    lista->Adicionar(linha.release());
    rotinas_.DefinirListaCsosn(std::move(lista));
}

void TModosCadProd::PApagaPerfilImpostoProduto()
{
    // The code is read from the screen, so this has to run before the fields are cleared. With an
    // empty code nothing is deleted.
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    if (codigo.isEmpty())
        return;
    TPerfilimposto_itensDAO(ctx_.Conexao).ExcluirPorProduto(codigo);
}
