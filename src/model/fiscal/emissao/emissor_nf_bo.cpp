/*
 * Issues the invoice of a sale: decides its kind, writes its rows and hands it on for transmission
 * as NFS-e or NF-e. EmitirNota drives the sequence, and the sale object passes through every step,
 * carrying the invoice number, the series and the optional tax records. The goods and the service
 * save each wrap their writers in a transaction on the instance's connection. A writer's exception
 * cancels that transaction and is raised again, so transmission is not reached after a failed
 * save. The exception to this is the linking of gathered orders, whose failures are swallowed.
 */
#include "model/fiscal/emissao/emissor_nf_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "model/fiscal/emissao/execucao_emissao.h"
#include "core/datas/datas.h"
#include "core/db/cache_execucao.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/sessao/sessao_atual.h"
#include "core/log/log_criado.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/complementos/complnfei.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paradivemp.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QTime>
#include <cmath>

namespace emissorDetalhe {

// What the kind of invoice depends on besides the sale's items.
struct EntradasTipoNota {
    QString tp;  // TPOPERACAO of the operation (empty: no such operation)
    int complementoImportacao = 0;
    bool usaNFe = false;
    bool usaNFSe = false;
};

}  // namespace emissorDetalhe

namespace {

// Handed out by reference so that getInstancia can fill the same holder that destruirInstancia
// empties.
std::unique_ptr<TEmissorNFBO>& instanciaEmissorNF()
{
    static std::unique_ptr<TEmissorNFBO> instancia;
    return instancia;
}

// The order of the invoice has no row: an error unless the invoice gathers
// several orders.
void pedidoDaNotaAusente(const TVendaNF& Venda)
{
    // When the invoice gathers orders this returns normally, and the callers must then return
    // themselves: there is no single order row to go on with.
    if (!Venda.Pedidos || Venda.Pedidos->Count() == 0)
        throw Exception(QStringLiteral("Não foi possível atualizar os dados do Pedido.\r"
                                       "Pedido não foi encotrado."));
}

// Runs a writer step and raises its failure as Prefixo + the failure's text.
template <class F>
void passoEmissor(const QString& Prefixo, F&& Passo)
{
    try {
        Passo();
    } catch (const std::exception& e) {
        // Nested steps stack their prefixes, the outer one first. A failure in
        // AtualizaPedidoImportado reaches GravaNota as "Não foi possível atualizar os dados do
        // Pedido: \r", then "Não foi possível atualizar os dados do Pedido Importado: \r", then
        // the text of the failure itself.
        throw Exception(Prefixo + MensagemDe(e));
    }
}

// The COMPLNFEI row of the invoice's product (without origin key), updated
// with what Preenche sets, or inserted with the invoice key when absent.
template <class F>
void gravaItemComplementar(TComplnfeiDao& Dao, const QString& Filial, const TVendaNF& Venda, const QString& CodProd,
                           F&& Preenche)
{
    std::unique_ptr<TComplnfei> linha = Dao.RetornarComplnfei(Filial, Venda.Numnf, QString(), CodProd, Venda.Serie);
    const bool existe = linha != nullptr;
    if (!existe) {
        linha = std::make_unique<TComplnfei>();
        linha->SetCodempresa(Filial);
        linha->SetNumnf(Venda.Numnf);
        linha->SetSerie(Venda.Serie);
        linha->SetCodprod(CodProd);
    }
    // Runs on the row as loaded, so an update keeps the columns that Preenche does not set. This
    // is how export and import data of the same product can share one row.
    Preenche(*linha);
    if (existe)
        Dao.Atualizar(*linha);
    else
        Dao.Inserir(*linha);
}

// Text made only of spaces counts as blank, so a key of "  " makes the writers below skip their
// row.
bool estaPreenchido(const QString& Texto)
{
    return !Texto.trimmed().isEmpty();
}

}  // namespace

TEmissorNFBO::TEmissorNFBO(TSQLConnection* Conexao_, const QString& CodEmpresa_, QObject* Dono_)
    : Conexao(Conexao_), CodEmpresa(CodEmpresa_), Dono(Dono_)
{
}

TEmissorNFBO::~TEmissorNFBO() = default;

// Conexao, CodEmpresa and Dono count only on the call that creates the instance; later calls get
// the existing one, still bound to the first values. Binding it to another connection or branch
// takes a destruirInstancia in between.
TEmissorNFBO* TEmissorNFBO::getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Dono)
{
    std::unique_ptr<TEmissorNFBO>& instancia = instanciaEmissorNF();
    if (!instancia)
        instancia.reset(new TEmissorNFBO(Conexao, CodEmpresa, Dono));
    return instancia.get();
}

// Pointers obtained earlier from getInstancia dangle after this; the next getInstancia builds a
// new instance from its own arguments.
void TEmissorNFBO::destruirInstancia()
{
    instanciaEmissorNF().reset();
}

// The "%s" is replaced as plain text, not by printf formatting, so no other placeholder works
// here. With number "00000123", "Gravando ComplNf Nota:%s" becomes "Gravando ComplNf
// Nota:00000123". Texto is read as UTF-8 because some messages carry accents.
void TEmissorNFBO::log(const char* Texto, const TVendaNF& Venda) const
{
    // Only the goods save creates the NF-e log; the service path writes to
    // it only when it is there already.
    if (TLog* l = LogCriado())
        l->Info(this, QString::fromUtf8(Texto).replace(QLatin1String("%s"), Venda.Numnf));
}

void TEmissorNFBO::log(const QString& Texto) const
{
    if (TLog* l = LogCriado())
        l->Info(this, Texto);
}

// Saves first and transmits afterwards, with Execucao, when given, notified between the two. Only
// kind 1 takes the service path; every other kind, 4 included, goes through GravaNota and
// TransmiteNFe. The result is the transmission's, while a failure to save arrives as an exception
// instead of false.
bool TEmissorNFBO::EmitirNota(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto,
                              IExecucaoEmissao* Execucao)
{
    MensagemErro.clear();
    // Cleared before the save, since GravaComplNfE writes this same object to the database.
    Venda.GetComplnfe()->Setnfsubstituidasvc(0);
    DefineTipoNota(Venda, false);
    if (Venda.TipoNota == 1) {
        GravaNotaServico(Venda);
        if (Execucao)
            Execucao->PontoDeConfirmacao();
        return EmiteNFSe(Venda);
    }
    GravaNota(Venda);
    if (Execucao)
        Execucao->PontoDeConfirmacao();
    return TransmiteNFe(Venda, Opcao, Contingencia, Texto);
}

// Answers "P", "S", "PS" or an empty text when there are no items. The letters come in that order
// whatever the order of the items, which the comparison with "PS" in DefineTipoNota relies on. An
// item without a product counts as goods.
void TEmissorNFBO::RetornaTipoItens(TVendaNF& Venda, QString& Tipo)
{
    bool produtos = false;
    bool servicos = false;
    if (Venda.vItens) {
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
            const TProduto* produto = item->GetProduto().get();
            if (produto && produto->GetTipoprod() == QLatin1String("S"))
                servicos = true;
            else
                produtos = true;
        }
    }
    Tipo.clear();
    if (produtos)
        Tipo += QLatin1Char('P');
    if (servicos)
        Tipo += QLatin1Char('S');
}

// Settles Venda.TipoNota in two passes, NF-e first and NFS-e second, so the second can overrule
// the first. An operation type that neither pass handles leaves TipoNota as the caller had it.
void TEmissorNFBO::DefineTipoNota(TVendaNF& Venda, bool SemDocumentoEletronico)
{
    // The operation and the branch's NF-e and NFS-e settings do not change
    // under a run: a run that asks again reads them once.
    const QString codOper = Venda.vCabecalho->GetCodoper();
    // The key holds everything the cached inputs depend on: connection, electronic documents
    // switched off or not, logged branch and operation. An input added to the lambda must enter
    // the key too, or one sale would get another's answer. The items differ from sale to sale and
    // are therefore examined outside the cache.
    const auto entradas = TCacheExecucao::Obter<emissorDetalhe::EntradasTipoNota>(
        QStringLiteral("EmissorTipoNota|%1|%2|%3|%4")
            .arg(reinterpret_cast<quintptr>(Conexao))
            .arg(SemDocumentoEletronico ? 1 : 0)
            .arg(sessaoAtual::codigoFilial(), codOper),
        [&] {
            auto e = std::make_shared<emissorDetalhe::EntradasTipoNota>();
            // The operation the sale holds, else its row.
            const TCdoperc* daVenda = Venda.vCabecalho->GetCdoperc().get();
            std::unique_ptr<TCdoperc> lida;
            // The table is read only when the sale holds no operation or holds one with another
            // code than its header. If that read finds nothing, tp stays empty.
            if (!daVenda || daVenda->GetCodoper() != codOper)
                lida = TCdopercDaoImpl(Conexao).BuscaPorCodigo(codOper);
            if (const TCdoperc* op =
                    lida ? lida.get() : (daVenda && daVenda->GetCodoper() == codOper ? daVenda : nullptr)) {
                e->tp = op->GetTpoperacao();
                e->complementoImportacao = op->GetNotaComplementoImportacao();
            }
            // SemDocumentoEletronico switches both flags off without asking the settings, and the
            // passes below then give kind 4.
            e->usaNFe = !SemDocumentoEletronico && configuracoesFiscais::FUtilizaNFe(Conexao);
            e->usaNFSe = !SemDocumentoEletronico && configuracoesFiscais::FUtilizaNFSe(Conexao);
            // Shared as const: several sales may use the same entry, so none may change it.
            return std::shared_ptr<const emissorDetalhe::EntradasTipoNota>(std::move(e));
        });
    const QString& tp = entradas->tp;
    const bool usaNFe = entradas->usaNFe;
    const bool usaNFSe = entradas->usaNFSe;
    QString itens;
    RetornaTipoItens(Venda, itens);

    // Operation "4" first gets kind 0 from the list, and the last test raises it to 2 when goods
    // and services are mixed. Type "D" gives 6 only for an import complement, otherwise 3, the
    // same as "C".
    if (usaNFe) {
        static const QStringList nfe = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                        QStringLiteral("A"), QStringLiteral("B")};
        if (nfe.contains(tp))
            Venda.TipoNota = 0;
        else if (tp == QLatin1String("C"))
            Venda.TipoNota = 3;
        else if (tp == QLatin1String("D"))
            Venda.TipoNota = entradas->complementoImportacao == 1 ? 6 : 3;
        if (tp == QLatin1String("4") && itens == QLatin1String("PS"))
            Venda.TipoNota = 2;
    } else {
        Venda.TipoNota = 4;
    }
    // Runs after the NF-e pass on purpose. Operation "4" with services only comes in as 0 and
    // leaves as 1 when the branch uses NFS-e, or as 4 when it does not. With goods only it keeps
    // its 0.
    if (usaNFSe) {
        if (tp == QLatin1String("1") || (tp == QLatin1String("4") && itens == QLatin1String("S")))
            Venda.TipoNota = 1;
    } else if (itens == QLatin1String("S")) {
        Venda.TipoNota = 4;
    }
}

// Writes the goods invoice as one unit: a failing writer undoes the ones before it. The accounting
// follows in a second transaction, and its failure is also raised to the caller, so EmitirNota
// does not go on to TransmiteNFe even where the invoice itself is already committed.
void TEmissorNFBO::GravaNota(TVendaNF& Venda)
{
    try {
        // Started first: the rollback below is this routine's own.
        PIniciaTransacao(Conexao, 1);
        // Must come before the first log call, because log() drops its text while no log exists.
        CriarLog(QStringLiteral("NFe"),
                 TParametrosBO::get()->RetornaParanfe(Venda.vCabecalho->GetCodempresa())->GetLog());
        log("Iniciando Transacao da Nota:%s", Venda);
        AtualizaPedidoC(Venda);
        GravaNfSaidC(Venda);
        GravaNfSaidI(Venda);
        GravaTranspNF(Venda);
        GravaComplNf(Venda);
        GravaComplNfE(Venda);
        // The export step has to stay ahead of the import step: it clears the invoice's COMPLNFEI
        // rows before writing its own, and would take the import values with them if it ran
        // second.
        GravaInfoExportacao(Venda);
        GravaInfoImportacao(Venda);
        GravaNfePedi(Venda);
        GravaNFeCupom(Venda);
        // These four records are optional parts of the sale; a null pointer means that the invoice
        // has none.
        if (Venda.RessarcimentoST)
            GravaRessarcimentoST(Venda);
        if (Venda.ApuracaoICMSST)
            GravaApuracaoICMSST(Venda);
        if (Venda.RestituicoesICMSST)
            GravaRestituicaoICMSST(Venda);
        if (Venda.CreditoICMS)
            AtualizaCreditoICMS(Venda);
        log("Confirmando Transacao da Nota:%s", Venda);
        PConfirmaTransacao(Conexao, 1);

        // Saved alone, the invoice is committed before its accounting, which
        // runs in a transaction of its own: a failure there leaves the
        // invoice in place. Inside a caller's run both belong to the run.
        const TCdoperc* op = Venda.vCabecalho->GetCdoperc().get();
        // Only operations marked "S" produce accounting entries; a sale without its operation
        // object produces none.
        if (op && op->GetGeractb() == QLatin1String("S")) {
            PIniciaTransacao(Conexao, 1);
            log("Gerando Lançamento Contábil da Nota:%s", Venda);
            GravaContabilizacao(Venda);
            log("Confirmando Lançamento Contábil da Nota:%s", Venda);
            PConfirmaTransacao(Conexao, 1);
        }
    } catch (const std::exception& e) {
        // Serves both transactions above: it cancels whichever one was open when the exception
        // came.
        PCancelaTransacao(Conexao, 1);
        GetLog()->ErroExcecao(this, e);
        // Raised again as Exception with the text alone, so callers see one type whatever failed.
        throw Exception(MensagemDe(e));
    }
}

// The shorter save for service invoices: no transport, NF-e complement, coupon or accounting step.
// It creates no log either, and the messages of the shared writers are kept only if a log already
// exists.
void TEmissorNFBO::GravaNotaServico(TVendaNF& Venda)
{
    try {
        PIniciaTransacao(Conexao, 1);
        AtualizaPedidoC(Venda);
        GravaNfSaidC(Venda);
        GravaNfSaidI(Venda);
        GravaComplNf(Venda);
        GravaNfePedi(Venda);
        // Zero means no deduction, and then no deduction row is written.
        if (Venda.VlrDeducaoBaseIss > 0)
            GravaDeducaoBaseISS(Venda);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(MensagemDe(e));
    }
}

// Hands over this instance's connection, so the entries fall inside the transaction that GravaNota
// has just opened.
void TEmissorNFBO::GravaContabilizacao(TVendaNF& Venda)
{
    TContabilBO::getInstancia(Conexao, Dono)->GeraContabilizacao(Venda);
}

// Answers for the branch passed in, which may differ from the one the instance was created with.
bool TEmissorNFBO::ExisteSaldoCredor(const QString& CodEmpresa_, const QString& NumNF, const QString& CodCliente,
                                     const QString& Serie)
{
    return TNfsaidcDao(Conexao).ExisteSaldoCredor(CodEmpresa_, NumNF, CodCliente, Serie);
}

// Marks the order as billed and copies the billing values of the sale's header to it. After that
// it goes on to the imported order, unless the order's own row was missing.
void TEmissorNFBO::AtualizaPedidoC(TVendaNF& Venda)
{
    log("Atualizando PedidoC Nota:%s", Venda);
    passoEmissor(QStringLiteral("Não foi possível atualizar os dados do Pedido: \r"), [&] {
        const TPedidoc& cab = *Venda.vCabecalho;
        TPedidocDaoImpl dao(Conexao);
        // A coupon sale reads the stored row with its related rows, which
        // settle its fiscal document, and writes it back whole; any other
        // order has only the columns of the billing written.
        std::unique_ptr<TPedidoc> pedido;
        if (cab.GetTipopedido() == QLatin1String("56")) {
            pedido = dao.RetornaPedido(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido(), false);
            if (!pedido) {
                pedidoDaNotaAusente(Venda);
                return;
            }
        } else {
            // Carries only the key: the fields not set below stay at their defaults, and writing
            // this object whole would overwrite the stored order with them. Hence the column list.
            pedido = std::make_unique<TPedidoc>();
            pedido->SetCodempresa(cab.GetCodempresa());
            pedido->SetTipopedido(cab.GetTipopedido());
            pedido->SetCodpedido(cab.GetCodpedido());
        }
        // Has to match the setters below: a field set without its column here is not written for
        // an ordinary order, and a column without its setter would write a default over the stored
        // value. Coupon sales ignore the list.
        QStringList colunas{QStringLiteral("DESCFINANCEIRO"), QStringLiteral("DESCONTOPERC"),
                            QStringLiteral("DESCONTOVLR"),    QStringLiteral("FRETE"),
                            QStringLiteral("TIPOFRETE"),      QStringLiteral("OUTRASDESPESAS"),
                            QStringLiteral("SEGURO"),         QStringLiteral("CODPRAZO"),
                            QStringLiteral("DESCONTOATACADO"), QStringLiteral("HORAENTREGA"),
                            QStringLiteral("HORA"),           QStringLiteral("DESCPERMUTA"),
                            QStringLiteral("FATURADO"),       QStringLiteral("DATAFATURA")};
        pedido->SetDescfinanceiro(cab.GetDescfinanceiro());
        pedido->SetDescontoperc(cab.GetDescontoperc());
        pedido->SetDescontovlr(cab.GetDescontovlr());
        pedido->SetFrete(cab.GetFrete());
        pedido->SetTipofrete(cab.GetTipofrete());
        // The order's own expenses plus those of the sale, 10.00 and 5.50 giving 15.50. The sum
        // starts from the header, not from the stored row, so saving again with the same header
        // does not add up twice.
        pedido->SetOutrasdespesas(cab.GetOutrasdespesas() + Venda.GetTotalOutrasDespesas());
        pedido->SetSeguro(cab.GetSeguro());
        pedido->SetCodprazo(cab.GetCodprazo());
        pedido->SetDescontoAtacado(cab.GetDescontoAtacado());
        // Without a real delivery date the column stays off the list, and the date stored in the
        // order is kept.
        if (!datas::ehDataZero(Venda.DataEntrega) && Venda.DataEntrega.isValid()) {
            pedido->SetDataentrega(Venda.DataEntrega);
            colunas << QStringLiteral("DATAENTREGA");
        }
        pedido->SetHoraentrega(Venda.HoraEntrega);
        // The time of the order stays when it has one.
        if (pedido->GetHora().isEmpty())
            pedido->SetHora(QTime::currentTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
        pedido->SetDescpermuta(0);
        pedido->SetFaturado(QStringLiteral("S"));
        pedido->SetDatafatura(Venda.DtEmissao);
        const TCdoperc* op = cab.GetCdoperc().get();
        // The link to the returned order is written only for a sales return, and only where the
        // parameters work with returns by item. In other cases its columns are left out.
        if (op && op->GetDevvenda() == QLatin1String("S")) {
            const std::unique_ptr<TParanf> paranf = TParametrosBO::get()->BuscaParanf();
            if (paranf && paranf->GetUsaDevolucaoPorItem()) {
                pedido->SetTipopedidodevolucao(cab.GetTipopedidodevolucao());
                pedido->SetCodpedidodevolucao(cab.GetCodpedidodevolucao());
                colunas << QStringLiteral("TIPOPEDIDODEVOLUCAO") << QStringLiteral("CODPEDIDODEVOLUCAO");
            }
        }
        // Type "56" was loaded whole and goes back whole. For the others a false answer means that
        // no order row was found, which is accepted only when the invoice gathers several orders.
        if (cab.GetTipopedido() == QLatin1String("56"))
            dao.AtualizaPedido(*pedido);
        else if (!dao.AtualizaColunas(*pedido, colunas, {QStringLiteral("HORA")})) {
            pedidoDaNotaAusente(Venda);
            return;
        }
        AtualizaPedidoImportado(Venda);
    });
}

// Marks the order this sale was imported from as billed, so far as it is of type "55". A blank
// code ends the step at once for the other types.
void TEmissorNFBO::AtualizaPedidoImportado(TVendaNF& Venda)
{
    const TPedidoc& cab = *Venda.vCabecalho;
    const QString codigo = cab.GetCodpedidoimportado().trimmed();
    const QString tipo = cab.GetTipopedidoimportado();
    const bool dav = tipo == QLatin1String("55");
    if (codigo.isEmpty() && !dav)
        return;
    passoEmissor(QStringLiteral("Não foi possível atualizar os dados do Pedido Importado: \r"), [&] {
        if (dav) {
            TFiliais* logada = TSessao::get()->RetornaFilial();
            const QString filial = logada ? logada->GetCodempresa() : QString();
            // The parameter is read for the logged branch, not the order's; at 0 the imported
            // order is left as it is.
            if (TParametrosBO::get()->RetornaParaDivEmp(filial, QStringLiteral("FATURADAVIMPORTARNF"))->GetCampoInteger() ==
                0)
                return;
        }
        log("Atualizando pedido importado da Nota:%s", Venda);
        TPedidocDaoImpl dao(Conexao);
        std::unique_ptr<TPedidoc> importado = dao.RetornaPedido(cab.GetCodEmpresaImportado(), tipo, codigo, false);
        // Requires the order to be still at "N": once it is "S", a later invoice from the same
        // order leaves its user and billing date alone.
        if (importado && dav && importado->GetFaturado() == QLatin1String("N")) {
            importado->SetFaturado(QStringLiteral("S"));
            importado->SetFaturadoPelaNF(1);
            const TCadusua* usuario = TSessao::get()->RetornaUsuario();
            importado->SetUsuario(usuario ? usuario->GetUsuario() : QString());
            importado->SetDatafatura(Venda.DtEmissao);
            dao.AtualizaPedido(*importado);
        }
    });
}

// A transport record without branch, number or series is taken as not filled in, and is skipped
// without an error.
void TEmissorNFBO::GravaTranspNF(TVendaNF& Venda)
{
    log("Gravando TranspNF Nota:%s", Venda);
    const TTranspnf& transp = *Venda.GetTranspnf();
    if (!estaPreenchido(transp.GetCodempresa()) || !estaPreenchido(transp.GetNumnf()) ||
        !estaPreenchido(transp.GetSerie()))
        return;
    passoEmissor(QStringLiteral("Erro ao gravar dados na TranspNF: \r"), [&] {
        TTranspnfDao(Conexao).Gravar(transp);
    });
}

// Unlike the transport and NF-e records, this one is written even when its series is blank; only
// branch and number are required.
void TEmissorNFBO::GravaComplNf(TVendaNF& Venda)
{
    log("Gravando ComplNf Nota:%s", Venda);
    const TComplnf& compl_ = *Venda.GetComplnf();
    if (!estaPreenchido(compl_.GetCodempresa()) || !estaPreenchido(compl_.GetNumnf()))
        return;
    passoEmissor(QStringLiteral("Erro ao gravar dados de complemento da NF: \r"), [&] {
        TComplnfDao dao(Conexao);
        // The search uses the sale's keys while the write uses those inside the record, so both
        // must name the same invoice. This DAO takes series before number and the one in
        // GravaComplNfE number before series; all are QString, so the compiler does not notice a
        // swap.
        if (dao.ExisteComplnf(Venda.vCabecalho->GetCodempresa(), Venda.Serie, Venda.Numnf))
            dao.Atualizar(compl_);
        else
            dao.Inserir(compl_);
    });
}

// Updates or inserts by the same test as GravaComplNf. It runs before GravaInfoImportacao, which
// looks for this row and completes it.
void TEmissorNFBO::GravaComplNfE(TVendaNF& Venda)
{
    log("Gravando ComplNfE Nota:%s", Venda);
    const TComplnfe& complNfe = *Venda.GetComplnfe();
    if (!estaPreenchido(complNfe.GetCodempresa()) || !estaPreenchido(complNfe.GetNumnf()) ||
        !estaPreenchido(complNfe.GetSerie()))
        return;
    passoEmissor(QStringLiteral("Erro ao gravar dados de complemento da NF-e: \r"), [&] {
        TComplnfeDao dao(Conexao);
        if (dao.ExisteComplnfe(Venda.vCabecalho->GetCodempresa(), Venda.Numnf, Venda.Serie))
            dao.Atualizar(complNfe);
        else
            dao.Inserir(complNfe);
    });
}

void TEmissorNFBO::GravaInfoExportacao(TVendaNF& Venda)
{
    log("Gravando InfoExportacao Nota:%s", Venda);
    const TInfoExportacaoNFE& exportacao = *Venda.GetInfoExportacaoNFE();
    if (exportacao.Count() == 0)
        return;
    passoEmissor(QStringLiteral("Erro ao gravar dados de Exportação: \r"), [&] {
        const QString filial = Venda.vCabecalho->GetCodempresa();
        TComplnfeiDao dao(Conexao);
        // Old rows go first, so products no longer in the export list do not linger after a second
        // save. A product listed twice is inserted once and then updated, ending with the later
        // values.
        dao.Excluir(filial, Venda.Numnf, Venda.Serie);
        for (int i = 0; i < exportacao.Count(); ++i) {
            const TProdutoExporta& p = *exportacao.Items(i);
            gravaItemComplementar(dao, filial, Venda, p.CodProd, [&](TComplnfei& Linha) {
                Linha.SetNRDRAWBACK(p.NrDrawback);
                Linha.SetNRREGEXPORT(p.NrRegExport);
                Linha.SetQUANTEXPORT(p.QuantExport);
            });
        }
    });
}

void TEmissorNFBO::GravaInfoImportacao(TVendaNF& Venda)
{
    log("Gravando InfoImportacao Nota:%s", Venda);
    const TInfoImportacaoNFE& importacao = *Venda.GetInfoImportacaoNFE();
    // A blank document number means that the invoice has no import data.
    const QString documento = importacao.NumeroDI.trimmed();
    if (documento.isEmpty())
        return;
    passoEmissor(QStringLiteral("Erro ao gravar dados de Importação: \r"), [&] {
        bool numero = false;
        const double valor = documento.toDouble(&numero);
        if (!numero)
            throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(documento));
        if (valor <= 0.001)
            return;
        const QString filial = Venda.vCabecalho->GetCodempresa();
        TComplnfeDao complementos(Conexao);
        // Read back instead of built anew, so that the update keeps the columns GravaComplNfE has
        // just written.
        std::unique_ptr<TComplnfe> compl_ = complementos.RetornarComplnfe(filial, Venda.Numnf, Venda.Serie);
        const bool existe = compl_ != nullptr;
        if (!existe) {
            compl_ = std::make_unique<TComplnfe>();
            compl_->SetCodempresa(filial);
            compl_->SetNumnf(Venda.Numnf);
            compl_->SetSerie(Venda.Serie);
            // Only a row created here takes its layout version from the parameters; an existing
            // one keeps its own.
            compl_->SetVersaoLayout(TParametrosBO::get()->RetornaParanfe(filial)->GetVersaolayout());
        }
        compl_->SetNrodocimp(importacao.NumeroDI);
        compl_->SetDtregdi(importacao.DtRegDI);
        compl_->SetDtdesembaraco(importacao.DataDesembaraco);
        compl_->SetUflocembarque(importacao.UFDesembaraco);
        compl_->SetNomelocembarque(importacao.LocalDesembaraco);
        compl_->SetViatransp(QString::number(importacao.ViaTransporte));
        compl_->SetAfrmm(importacao.ValorAFRMM);
        compl_->SetSISCOMEX(importacao.ValorSiscomex);
        if (existe)
            complementos.Atualizar(*compl_);
        else
            complementos.Inserir(*compl_);

        TComplnfeiDao itens(Conexao);
        for (int i = 0; i < importacao.QuantidadeProdutos(); ++i) {
            const TProdutoAdicao& p = *importacao.GetProduto(i);
            // Sets two columns only, so drawback and export data that GravaInfoExportacao left for
            // the same product survive.
            gravaItemComplementar(itens, filial, Venda, p.CodProd, [&](TComplnfei& Linha) {
                Linha.SetVlrii(p.VlrII);
                Linha.SetVlrbcpiscofins(p.VlrBCPisCofins);
            });
        }
    });
}

void TEmissorNFBO::GravaNfePedi(TVendaNF& Venda)
{
    if (!Venda.Pedidos || Venda.Pedidos->Count() == 0)
        return;
    log("Gravando NfePedi Nota:%s", Venda);
    // A failed link of an order is not reported: the invoice goes on
    // without the remaining ones.
    try {
        // The links inserted before a failure remain part of the transaction, since the exception
        // does not reach GravaNota or GravaNotaServico. The order's branch is stored apart from
        // the invoice's because the two may differ.
        TNfepediDao dao(Conexao);
        for (int i = 0; i < Venda.Pedidos->Count(); ++i) {
            const TPedidoc& pedido = *Venda.Pedidos->GetItem(i);
            TNfepedi linha;
            linha.SetCodempresa(Venda.vCabecalho->GetCodempresa());
            linha.SetNumnf(Venda.Numnf);
            linha.SetSerie(Venda.Serie);
            linha.SetCodpedido(pedido.GetCodpedido());
            linha.SetTipopedido(pedido.GetTipopedido());
            linha.SetCodempresapedido(pedido.GetCodempresa());
            dao.Inserir(linha);
        }
    } catch (const std::exception&) {
    }
}

// Ties the invoice to each coupon it covers. Here a failed insert is not swallowed as in
// GravaNfePedi: it reaches GravaNota and undoes the whole invoice.
void TEmissorNFBO::GravaNFeCupom(TVendaNF& Venda)
{
    log("Gravando NFeCupom Nota:%s", Venda);
    if (!Venda.Cupons)
        return;
    TNFeCupomDao dao(Conexao);
    for (int i = 0; i < Venda.Cupons->Count(); ++i) {
        const TNFeCupom& entrada = *Venda.Cupons->Get(i);
        TNFeCupom linha;
        linha.SetCodempresa(Venda.vCabecalho->GetCodempresa());
        linha.SetNumnf(Venda.Numnf);
        linha.SetSerie(Venda.Serie);
        // Set to the type that AtualizaPedidoC treats as a coupon sale; the entry's own type is
        // not consulted.
        linha.SetTipopedido(QStringLiteral("56"));
        linha.SetCodpedido(entrada.GetCodpedido());
        linha.SetCodempresapedido(entrada.GetCodempresapedido());
        dao.Inserir(linha);
    }
}

// Records the deducted amount together with the number and series of the goods remittance invoice
// it refers to.
void TEmissorNFBO::GravaDeducaoBaseISS(TVendaNF& Venda)
{
    passoEmissor(QStringLiteral("Falha ao gravar dados da dedução da base do ISS: "), [&] {
        TNfsaidcdeducaobaseiss linha;
        linha.SetCodempresa(Venda.vCabecalho->GetCodempresa());
        linha.SetNumnf(Venda.Numnf);
        linha.SetSerie(Venda.Serie);
        linha.SetNumnfremessaproduto(Venda.NumNotaRemessaProduto);
        linha.SetSerienfremessaproduto(Venda.SerieNfRemessaProduto);
        linha.SetVlrdeducaobaseiss(Venda.VlrDeducaoBaseIss);
        TNfsaidcdeducaobaseissDAO(Conexao).Inserir(linha);
    });
}

// Stamps the invoice's number and series on the header and on every item before anything is
// inserted, so the rows share one key. The header goes in first and its items after it; a record
// without items writes the header alone.
void TEmissorNFBO::GravaRessarcimentoST(TVendaNF& Venda)
{
    TNfsaidcressarcimentost& ressarcimento = *Venda.RessarcimentoST;
    ressarcimento.SetNumnf(Venda.Numnf);
    ressarcimento.SetSerie(Venda.Serie);
    if (TColNfsaidiressarcimentost* itens = ressarcimento.GetItens()) {
        for (int i = 0; i < itens->Count(); ++i) {
            itens->GetItem(i)->SetNumnf(Venda.Numnf);
            itens->GetItem(i)->SetSerie(Venda.Serie);
        }
    }
    TNfsaidcressarcimentostDao(Conexao).Inserir(ressarcimento);
    if (const TColNfsaidiressarcimentost* itens = ressarcimento.GetItens())
        TNfsaidiressarcimentostDao(Conexao).InserirLista(*itens);
}

// Changes the sale's own object, which holds the invoice's number and series afterwards.
void TEmissorNFBO::GravaApuracaoICMSST(TVendaNF& Venda)
{
    TNfsaidcapuracaoicmsst& apuracao = *Venda.ApuracaoICMSST;
    apuracao.SetNumnf(Venda.Numnf);
    apuracao.SetSerie(Venda.Serie);
    TNfsaidcapuracaoicmsstDAO(Conexao).Atualizar(apuracao);
}

void TEmissorNFBO::GravaRestituicaoICMSST(TVendaNF& Venda)
{
    TColRestituicaoicmsstdev& restituicoes = *Venda.RestituicoesICMSST;
    TRestituicaoicmsstdevDAO dao(Conexao);
    for (int i = 0; i < restituicoes.Count(); ++i) {
        TRestituicaoicmsstdev& linha = *restituicoes.GetItem(i);
        linha.SetNumnfdevolucao(Venda.Numnf);
        linha.SetSerienfdevolucao(Venda.Serie);
        // An Id above 0 marks a record that is already stored and is updated with the return
        // invoice's number; one with Id 0 is new and is inserted.
        if (linha.GetId() > 0)
            dao.Atualizar(linha);
        else
            dao.Inserir(linha);
    }
}

void TEmissorNFBO::AtualizaCreditoICMS(TVendaNF& Venda)
{
    TNfSaidcCreditoICMS& credito = *Venda.CreditoICMS;
    // These three fields form the condition of the update below; with one of them blank it could
    // not single out the order's credit, so nothing is written.
    if (!estaPreenchido(credito.GetCodEmpresa()) || !estaPreenchido(credito.GetTipoPedido()) ||
        !estaPreenchido(credito.GetCodPedido()))
        return;
    credito.SetNumNF(Venda.Numnf);
    credito.SetSerie(Venda.Serie);
    // The row is found by its order, not by its invoice, because the invoice number and series are
    // the very values being filled in. The key values travel as parameters, not as part of the SQL
    // text.
    TNfSaidcCreditoICMSDao(Conexao).Atualizar(
        TObjetoRtti(&credito),
        TCondicaoSQL(QStringLiteral("CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO AND CODEMPRESA = :CODEMPRESA"),
                     {{QStringLiteral("CODPEDIDO"), credito.GetCodPedido()},
                      {QStringLiteral("TIPOPEDIDO"), credito.GetTipoPedido()},
                      {QStringLiteral("CODEMPRESA"), credito.GetCodEmpresa()}}));
}
