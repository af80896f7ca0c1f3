// TGravacaoCabecalhoDigEmNf: the opening, showing and closing of the form.

#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/labels/impressao_pedidos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/fiscal/funcoes_nfe.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/filiais/cnaeporfilial_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QColor>
#include <algorithm>
#include <QFile>
#include <QTextStream>

namespace cab = digEmNf::cabecalho;

// --- opening and closing ---------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::FormCreate()
{
    // Dropped first, so that the parameter reads below come from a new instance and not from one
    // left by an earlier screen.
    TParametrosBO::destruirInstancia();
    m_.Itens().DefinirValidaMultiplos(m_.RegrasItem().Quantidades().FParametroValidaMultiplo());
    m_.Quadro().DefinirEmItens(false);
    m_.Quadro().DefinirPedidoSelecionado(false);
    // An empty header option means that no operation is under way; FormActivate relies on this to
    // run in full the first time.
    m_.Quadro().DefinirOpcaoCab({});
    m_.Cabecalho().DefinirTpOperacaoAtual({});
    // Three empty texts, so positions 0 to 2 can be used without checking the size.
    observacoes_ = QStringList(3);
    m_.Visao().DefinirPainel(0, QStringLiteral("Cabeçalho"));

    TFiliaisDao filiais(m_.Conexao());
    // Must come before PMontaCdOperc and the DF test below, which both read uFEmpresa_. A branch
    // that is not found leaves the state and city as they were.
    if (const auto f = filiais.Busca(cab::filial())) {
        uFEmpresa_ = f->GetEstado();
        codCidadeFilial_ = f->GetCodcidade();
    }
    // Whether the branch issues NF-e, under the simple national regime.
    emiteNFe_ = configuracoesFiscais::FUtilizaNFe(m_.Conexao());
    // Only "1" sets the flag; an empty answer or another code leaves it false.
    cRTSimplesNacional_ = TDadosEmissaoFilial::FRetornaCRT(m_.Conexao(), cab::filial()) == QLatin1String("1");
    // A branch without its tax regime, or with one the NF-e settings
    // contradict, is only warned about.
    if (!m_.RegimeAmbiente().FRegimeTributarioNaoInformado() && m_.RegimeAmbiente().FRegimeInconsistente())
        m_.RegimeAmbiente().PAvisaRegimeInconsistente();
    utilizaCNAE_ = TCnaeporfilialDao(m_.Conexao()).FilialTemCnae(cab::filial());
    m_.Tributos().PAbreListaCNAE();
    m_.Tributos().PMostraPedidoCompra();

    // Builds the list of operations from the state read above, so it cannot move before the branch
    // lookup.
    PMontaCdOperc();
    TImpressaoPedidosDigEmNf(m_).PChecaConexoesEspeciais();

    IVisaoDigEmNf& v = m_.Visao();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // Without PARAFAT the project fields are disabled, which agrees with CodProjExit2 accepting
    // what they hold unchecked.
    const bool projetos = parafat && parafat->GetUsacontroleprojetos() == QLatin1String("S");
    for (const char* campo : {"CodProj", "LblCodProj", "BtPesqCodProj"})
        v.Habilitar(QLatin1String(campo), projetos);
    // Only the system's own administrators configure the NF parameters
    // from here.
    const QString quem = cab::usuario().trimmed().toUpper();
    // The name was trimmed and put in capitals, so " admin " matches ADMIN.
    v.Habilitar(QStringLiteral("BtModNF"), quem == QLatin1String("MESTRE") || quem == QLatin1String("ADMIN"));
    const bool df = uFEmpresa_ == QLatin1String("DF");
    v.Mostrar(QStringLiteral("chkTodosServMesmoMunic"), df);
    v.Mostrar(QStringLiteral("grbServPrestadoItem"), df);
    // Outside DF the city labels are emptied as well, since only the check box and the group are
    // hidden above.
    if (!df) {
        v.DefinirTexto(QStringLiteral("lblCidadeUF"), QString());
        v.DefinirTexto(QStringLiteral("lblCidadeUFItem"), QString());
    }

    // "Caminho.Dir" whose second line is CONECTARBD=S asks the form to
    // connect on its own; a file that cannot be read keeps the form shut.
    conectarBD_ = false;
    // A missing file is no error and leaves conectarBD_ false. Only a file that exists but does
    // not open throws, and so reaches the catch.
    try {
        const QString caminho = plataforma::arquivoNaPasta(QStringLiteral("Caminho.Dir"));
        if (QFile::exists(caminho)) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
                throw Exception(arquivo.errorString());
            QTextStream leitor(&arquivo);
            // The first line is read only to get past it. The second must match in capitals once
            // trimmed; in a file of one line it reads as empty, and the flag stays false.
            leitor.readLine();
            conectarBD_ = leitor.readLine().trimmed() == QLatin1String("CONECTARBD=S");
        }
    } catch (const std::exception& e) {
        PCancelaTransacao(m_.Conexao(), 1);
        TMessageUtil::MostrarErro(
            QStringLiteral("Ocorreu o seguinte erro durante a localização do parâmetro de conexão ao Banco de Dados:\r") +
            MensagemDe(e) + QStringLiteral("\rFavor entrar em contato com o suporte."));
        // False tells the caller that the form is not ready: the boleto check, the proposal mode
        // and the release of the user's records below have not run.
        return false;
    }
    PVerificaCarteiraBoleto();
    {
        const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
        modoProposta_ = paratlm && paratlm->GetOrccomproposta().trimmed() == QLatin1String("S");
    }

    // FormClose makes the same call; repeating it here covers records the user still holds from a
    // session that did not reach FormClose.
    TClassControlePedido::LiberaRegistrosUsuario(cab::usuario(), m_.Conexao());
    return true;
}

void TGravacaoCabecalhoDigEmNf::PVerificaCarteiraBoleto()
{
    // Starts true and turns false only at the end, when printing is asked for and no carteira is
    // found. True therefore also covers the case where no boleto is to be printed after the
    // invoice.
    boletoConfigurado_ = true;
    TParametrosBO* parametros = TParametrosBO::getInstancia(m_.Conexao());
    const auto parafat = parametros->RetornaParafat();
    if (!parafat)
        return;
    const bool porFilial = parafat->GetUsaParamPorFilial() == 1;
    // Null both when parameters are not kept by branch and when the branch has no record of its
    // own, hence the tests on it below.
    const auto filial = porFilial ? parametros->RetornaParafatemp(cab::filial()) : nullptr;
    const bool instalacao = parafat->GetImpboletaaposfaturar().trimmed() == QLatin1String("S")
                            && parafat->GetTipoimpboleta().trimmed() == QLatin1String("M");
    // The two sources use different codes: the installation needs "S" and "M", the branch 0 and a
    // type other than 0. Either one is enough, so the installation's setting still counts when
    // parameters are kept by branch.
    const bool daFilial = filial && filial->GetImpboletoaposfaturar() == 0 && filial->GetTipoImpBoleto() != 0;
    if (!instalacao && !daFilial)
        return;
    // The carteira comes from one source only: with parameters by branch, a missing branch record
    // gives an empty text and does not fall back to the installation's. In the installation's text
    // it starts after three characters and takes up to eight: "ABC12345678" gives "12345678".
    const QString carteira = porFilial ? (filial ? filial->GetCarteiraboletonf().trimmed() : QString())
                                       : parafat->GetBancocartboletanf().mid(3, 8).trimmed();
    if (!carteira.isEmpty())
        return;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("O parâmetro para imprimir boleto após a nota fiscal está habilitado.         \r"
                       "Porém, a informação Carteira não foi configurada. O boleto não será impresso.\r"
                       "Para configurar a carteira, utilizar a rotina Cadastro - Parâmetros - Locais.\r"
                       "Informações para impressão de boleto no Agrup Docs e NF."));
    boletoConfigurado_ = false;
}

void TGravacaoCabecalhoDigEmNf::PMontaCdOperc()
{
    // Complements and refunds of the ICMS ST apuration exist only for
    // branches of Minas Gerais.
    QString condicao = QStringLiteral("WHERE (ATIVO = 'S' OR ATIVO IS NULL) AND ");
    // Outside MG, types C and D stay in the list only when NFAPURACAOICMSST is 0 or null; one
    // marked 1 is left out. The parentheses around the OR are needed, or the ATIVO test before it
    // would not apply to C and D.
    condicao += uFEmpresa_ == QLatin1String("MG")
                    ? QStringLiteral("TPOPERACAO IN ('1', '2', '3', '4', 'A', 'B', 'C', 'D')")
                    : QStringLiteral("(TPOPERACAO IN ('1', '2', '3', '4', 'A', 'B') OR "
                                     "(TPOPERACAO IN ('C', 'D') AND COALESCE(NFAPURACAOICMSST, 0) = 0))");
    QString filtroUsuario;
    // The filter is filled through the second argument and joined to the condition as it is, so it
    // must be empty or begin with its own AND.
    parametros::FFiltroOperacoesUsuario(m_.Conexao(), filtroUsuario);
    TCdopercDaoImpl operacoes(m_.Conexao());
    // Cleared first, so a second call rebuilds the list instead of doubling it; if the DAO returns
    // no list it stays empty.
    cdOpercLista_.clear();
    // Each operation is copied into its own shared_ptr, so the entries stay valid after the DAO's
    // list goes away at the end of this block.
    if (auto lista = operacoes.Lista(TCondicaoSQL(condicao + filtroUsuario)))
        for (TCdoperc* op : lista->Itens())
            cdOpercLista_.append(std::make_shared<TCdoperc>(*op));
    // Stable, so operations with the same description keep the order in which the DAO gave them.
    std::stable_sort(cdOpercLista_.begin(), cdOpercLista_.end(),
                     [](const auto& a, const auto& b) { return a->GetDescricao() < b->GetDescricao(); });
}

void TGravacaoCabecalhoDigEmNf::PExibeCamposTipoVenda()
{
    // Only visibility is set here. Whether the project fields can be used was decided by
    // FormCreate from the parameter, and showing them does not enable them.
    for (const char* campo :
         {"LabelTpvenda", "TipoVenda", "BtTipoVenda", "MostraTipoVenda", "LblCodProj", "CodProj", "BtPesqCodProj"})
        m_.Visao().Mostrar(QLatin1String(campo), true);
}

void TGravacaoCabecalhoDigEmNf::FormShow()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The import menu follows how the branch uses pre-sales (1 the fiscal
    // device rules, 2 DAVs, 3 both).
    const int uso = TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao();
    // This caption stands for usage values other than 1, 2 and 3.
    QString legenda = QStringLiteral("Importar Pedidos (Tipos 51 e 55)");
    if (uso == 1 || uso == 3) {
        legenda = QStringLiteral("Importar Pedidos (Tipos 51)");
    } else if (uso == 2) {
        TParamdavDao paramdav(m_.Conexao());
        const auto p = paramdav.BuscaPorEmpresa(cab::filial());
        // A branch without a PARAMDAV record gets the caption for type 51 alone, as if the option
        // were off.
        legenda = p && p->GetVisualizaPDVOrcamentoPreVenda() == 1 ? QStringLiteral("Importar Pedidos (Tipos 51 e 55 - PDV)")
                                                                 : QStringLiteral("Importar Pedidos (Tipos 51)");
    }
    v.DefinirTexto(QStringLiteral("ImportarPedidosTipos1"), legenda);
    v.Mostrar(QStringLiteral("ImportarDAVPrvenda1"), uso == 1 || uso == 3);
    // At most one of these import entries is visible: with 1 or 3 the DAV/pre-sale one, with 2 the
    // billed DAV one, with other values this one.
    v.Mostrar(QStringLiteral("ImportarOramento1"), uso != 1 && uso != 2 && uso != 3);
    v.Mostrar(QStringLiteral("mniImportarDavFaturado"), uso == 2);

    PExibeCamposTipoVenda();
    // NF-e issued in contingency and not yet transmitted are shown at once.
    if (const int contingencia = TFuncoesNFe::ValidarNFeContingenciaPendente(m_.Conexao(), cab::filial(), nullptr))
        TMotorDigEmNf::Dialogos().MostrarContingenciaNFe(contingencia);
    // The exchange screen by the user's access to it (ADMIN and MESTRE have
    // every screen).
    v.Habilitar(QStringLiteral("btnTrocas"), FNivelAcessoNomeForm(QStringLiteral("FRMLANCAMENTODETROCAS")) != u'0');
}

// Runs at each activation, so it has to bear being repeated. It first sets the fields again from
// the parameters, then passes a series of early returns (calculator, activation to be ignored,
// operation under way, failed import), and only after them resumes the header or item option and
// checks certificate and pending notes. A step placed below those returns does not run at every
// activation.
void TGravacaoCabecalhoDigEmNf::FormActivate()
{
    // Back on the entry form, an issuing form left open is closed.
    if (const auto& fechaFatura = Registro<TFechaFormularioFatura>::atual())
        fechaFatura();
    // FormClose sets this flag first, so an activation during closing does not work on order
    // objects that are being dropped.
    if (m_.Quadro().FormFechando())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    emiteNFSe_ = configuracoesFiscais::FUtilizaNFSe(cn);
    m_.Cabecalho().PAbreListasCabecalho();

    TImportacaoDigEmNf& importacao = m_.Importacao();
    // Cleared at the start, so that the test further down speaks of an import made in this
    // activation and not in an earlier one.
    importacao.LimparImportacaoNestaAtivacao();
    const QStringList agrupados{QStringLiteral("lbProdAgrup"), QStringLiteral("CodProdAgrup"),
                                QStringLiteral("MostraProdAgrup")};
    // Disabled first and enabled again below only where the parameters allow it, so nothing stays
    // open from the activation before.
    for (const QString& c : agrupados + QStringList{QStringLiteral("DescontoPerc"), QStringLiteral("DescontoVlr")})
        v.Habilitar(c, false);
    TParametrosBO* p = TParametrosBO::get(cn);
    const auto parafat = p->RetornaParafat();
    if (parafat && !parafat->GetGruposagrupaveis().trimmed().isEmpty())
        for (const QString& c : agrupados)
            v.Habilitar(c, true);
    // The header discounts exclude each other.
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    if (parafat && parafat->GetDescontocab() == QLatin1String("S") &&
        (m_.Quadro().OpcaoCab() == QLatin1String("I") || m_.Quadro().OpcaoCab() == QLatin1String("A")) && op &&
        op->GetIcmsbasereduzida() == QLatin1String("N") && op->GetTpoperacao() != QLatin1String("C") &&
        op->GetTpoperacao() != QLatin1String("D")) {
        v.Habilitar(QStringLiteral("LbDesc"), true);
        v.Habilitar(QStringLiteral("LbDescVlrCab"), true);
        // Each discount is open only while the other is 0 or empty: with 50 in DescontoVlr,
        // DescontoPerc closes and DescontoVlr stays open. With both at 0 the clerk may fill either
        // one.
        v.Habilitar(QStringLiteral("DescontoPerc"), cab::numero(v.Texto(QStringLiteral("DescontoVlr"))) <= 0);
        v.Habilitar(QStringLiteral("DescontoVlr"), cab::numero(v.Texto(QStringLiteral("DescontoPerc"))) <= 0);
    }
    for (const char* c : {"CodVendedor2", "BtIncluirVendedor2", "MostraVendedor2", "Comissao2", "LbVendedor2",
                          "LbComissao2"})
        v.Habilitar(QLatin1String(c), false);
    // The column is tested first because a database may lack it; the flag is then false. The
    // second seller's fields were disabled just above, and this only records whether one is to be
    // asked for.
    pedeSegundoVendedor_ = p->ParafatTemColuna(QStringLiteral("PEDE2VENDEDORESNF")) && parafat &&
                           parafat->GetPede2vendedoresnf() == QLatin1String("S");
    // Only on the first activation, since the flag is set right after; later ones must not reset
    // the options of an operation under way.
    if (!formAtivado_)
        m_.Quadro().HabilitaOpcaoCab();
    formAtivado_ = true;

    // An optional hook: when it is set and returns true, it has dealt with this activation and the
    // rest is skipped.
    if (retornoDaCalculadora_ && retornoDaCalculadora_())
        return;
    // Works once: the flag is cleared as it is used, so the next activation runs normally.
    if (ignorarAtivacao_) {
        ignorarAtivacao_ = false;
        return;
    }
    // With a header or item option under way and no order or coupon waiting to be imported, coming
    // back to the form must not disturb the work. The certificate and pending-note checks at the
    // end are skipped as well.
    if ((!m_.Quadro().OpcaoCab().isEmpty() || !m_.Quadro().OpcaoItem().isEmpty()) &&
        m_.Importacao().CodPedidoImp().isEmpty() && m_.Importacao().ChaveCupomImportacao().isEmpty())
        return;
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // Padded to 8 places before the import and the options below read it: "1234" becomes
    // "00001234". An empty field stays empty, because the test for option C depends on that.
    if (!pedido.isEmpty())
        v.DefinirTexto(QStringLiteral("CodPedido"), pedido.rightJustified(8, QLatin1Char('0')));
    // Only an order number starts the import here; a coupon key alone passes on to the options.
    // When the import returns false, the rest of the activation is dropped.
    if (!m_.Importacao().CodPedidoImp().isEmpty() && !importacao.PImportaPDV())
        return;
    if (m_.Quadro().OpcaoCab() == QLatin1String("C")) {
        // Without an order number the option is run from its start. With one, the form moves on to
        // the items, unless the order was imported in this activation or the product registration
        // is open.
        if (v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty())
            m_.Quadro().PExecutaOpcaoCab(false);
        else if (!importacao.ImportacaoNestaAtivacao() && !cadastroProdutoAberto_) {
            // The board is told it is in the items before the item side changes option.
            m_.Quadro().DefinirEmItens(true);
            m_.Itens().FMudaDeOpcao();
        }
    }
    if (m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A")) {
        if (m_.Quadro().ItemSelecionado())
            m_.Itens().VoltaConsItem();
        else if (m_.Quadro().OpcaoItem() == QLatin1String("I"))
            m_.Itens().PExecutaOpcaoItem();
    }
    IDialogosDigEmNf& dialogos = TMotorDigEmNf::Dialogos();
    // The certificate matters to both kinds of electronic note; the daylight saving warning and
    // the pending notes are for NF-e only.
    if (emiteNFe_ || emiteNFSe_)
        dialogos.VerificaValidadeCertificado();
    if (emiteNFe_)
        m_.RegimeAmbiente().PAvisaHorarioVerao();
    // A message here would come back with every activation it causes: a
    // list that cannot be asked leaves the button hidden.
    bool pendentes = false;
    if (emiteNFe_) {
        try {
            pendentes = dialogos.ExibeNotasPendentes();
        } catch (const std::exception&) {
            pendentes = false;
        }
    }
    v.Mostrar(QStringLiteral("btnStatusNfe"), pendentes);
    atualizaCadeiaCertificado();
}

void TGravacaoCabecalhoDigEmNf::atualizaCadeiaCertificado()
{
    if (cadeiaCertificadoAtualizada_)
        return;
    // Whatever goes wrong here is only recorded: the form opens anyway.
    if (emiteNFe_) {
        IDialogosDigEmNf& dialogos = TMotorDigEmNf::Dialogos();
        TFuncoesNFe::AtualizarCadeiaCertificado([&] { return dialogos.CaminhoCertutil(); },
                                                [&] { dialogos.AtualizaCadeiaCertificado(); });
    }
    // Set whether or not the branch issues NF-e, so later activations return at the first test and
    // the update is tried only once for this form.
    cadeiaCertificadoAtualizada_ = true;
}

bool TGravacaoCabecalhoDigEmNf::FormClose()
{
    // Has to come first: FormActivate returns on this flag, so messages shown while closing cannot
    // start its work again.
    m_.Quadro().DefinirFormFechando(true);
    // The clerk's selections for several-orders billing go with the form
    // (skipped while that billing is not installed).
    if (IPedidosSelecionados* selecao = Registro<IPedidosSelecionados>::atual()) {
        // A failure is shown but does not stop the closing; the objects are still dropped and the
        // user's records released.
        try {
            selecao->LimpaPedidosSelecionados(cab::usuario());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(QStringLiteral("Falha ao limpar pedidos selecionado. \r") + MensagemDe(e));
        }
    }
    // The order, its items and the invoice objects are dropped before the user's records are
    // released, so the form no longer holds an order that others may then take.
    m_.PedidoC().reset();
    m_.PedidoI().clear();
    nfSaidC_.reset();
    nfSaidI_.reset();
    compProd_.reset();
    TClassControlePedido::LiberaRegistrosUsuario(cab::usuario(), m_.Conexao());
    // Last, so that the next screen reads its parameters from a new instance.
    TParametrosBO::destruirInstancia();
    return true;
}
