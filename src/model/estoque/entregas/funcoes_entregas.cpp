/*
 * Carries a delivery through its life: generating it from a billed document, releasing it, undoing
 * the release, detaching the invoice and deleting it. Each routine settles on a connection first
 * and leaves the SQL to the DAOs; those that write to more than one table group the writes in one
 * transaction. A release can be undone through FCancelaLiberacaoEntrega as long as no item is
 * under way, and the same test answers the question whether cancelling is possible. Failures reach
 * the caller in two ways: generating and deleting show a message and do not raise, while the
 * release and cancel routines raise again with a heading in front of the cause.
 */
#include "model/estoque/entregas/funcoes_entregas.h"

#include "core/funcoes/registro.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/entregas/consultas_entregas.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/estoque/entregas/statusce_dao.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "rotinas/diarios/movlog.h"
#include "rotinas/diarios/movlog_dao.h"

namespace entregas {

namespace {

// A null connection means the application's own. Passing on a pointer already resolved here gives
// the same pointer back, so routines can call each other freely with either.
TCustomConnection* conexaoDe(TCustomConnection* Conexao)
{
    return Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
}

// The id of the document's delivery header; 0 when it has none.
int idDaEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    // The extra condition follows the test on DOCUMENTO, so it opens with "AND". The lookup
    // answers 0 when no row matches, and that is the id returned.
    return PBuscaCampoTabela(QStringLiteral("ENTREGAC"), QStringLiteral("IDENTREGAC"), QStringLiteral("DOCUMENTO"),
                             Documento,
                             TCondicaoSQL(QStringLiteral("AND TIPO = :TIPO AND CODEMPRESA = :CODEMPRESA"),
                                          {{QStringLiteral("TIPO"), Tipo}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}),
                             Conexao)
        .toInt();
}

bool ehErroDeBanco(const std::exception& e)
{
    // Casting a pointer yields null for other exception types instead of throwing. The cancel
    // routines use the answer to decide whether a failure gets their heading.
    return dynamic_cast<const db::EDatabaseError*>(&e) != nullptr;
}

}  // namespace

// Takes over the data, which is released on return whatever the outcome. Header and items are
// built completely in memory before the first insert.
bool FGeraDadosEntrega(std::unique_ptr<TDadosEntrega> DadosEntrega, TCustomConnection* Conexao)
{
    if (!DadosEntrega)
        return false;
    try {
        TCustomConnection* cn = conexaoDe(Conexao);
        // The rows are filed under the logged-in branch, which is also the branch
        // PRetornaLoteBaixa searches for the lot.
        const QString empresa = ValoresLogin().FilialLogada;
        // Converted before the transaction begins, so a failure here leaves the database
        // untouched. The one day serves as release day, expected delivery day and start of the
        // first status.
        const QDateTime dia = conversaoTexto::converterData(DadosEntrega->DataEntrega).startOfDay();
        cn->ExecutarEmTransacao([&] {
            TEntregac cabecalho;
            // The id is taken up front because each item needs it as its link to the header.
            cabecalho.SetIdentregac(FProximoIdEntregaC(cn));
            cabecalho.SetDocumento(DadosEntrega->Documento);
            cabecalho.SetCodempresa(empresa);
            cabecalho.SetCodcliente(DadosEntrega->CodCliente);
            // The lot search in the loop reads its movement type from this field, so it must be
            // set before the items are built.
            cabecalho.SetTipo(QStringLiteral("51"));
            cabecalho.SetEndereco(DadosEntrega->Endereco);
            cabecalho.SetNumero(DadosEntrega->Numero);
            cabecalho.SetComplemento(DadosEntrega->Complemento);
            cabecalho.SetBairro(DadosEntrega->Bairro);
            cabecalho.SetCodcidade(DadosEntrega->CodCidade);
            cabecalho.SetEstado(DadosEntrega->Estado);
            cabecalho.SetCep(DadosEntrega->Cep);
            cabecalho.SetCodrota(DadosEntrega->CodRota);
            cabecalho.SetLiberadoparaentrega(dia);

            TColEntregai itens;
            for (const TProdutoEntrega& produto : DadosEntrega->Produtos.Itens()) {
                auto item = std::make_shared<TEntregai>();
                item->SetIdentregai(FProximoIdEntregaI(cn));
                item->SetCodempresa(empresa);
                item->SetIdentregac(cabecalho.GetIdentregac());
                item->SetCodprod(produto.CodProd);
                // Counter sales are stored as pickups. The status below is chosen from the
                // converted letter, so a line with tipo::Balcao becomes tipo::Retirada and waits
                // for pickup.
                item->SetTipoentrega(produto.TipoEntrega == tipo::Balcao ? tipo::Retirada : produto.TipoEntrega);
                item->SetQuantidade(produto.Quantidade);
                item->SetDatapentrega(dia);
                // The document of this header is the invoice number. Storing it on the item lets
                // PLimpaNotaEntrega and FNotaSemItensEntregues find the item by invoice.
                item->SetNumnf(cabecalho.GetDocumento());
                // Whatever is not a pickup starts as loading, and TEntregaiDAO::Inserir stores an
                // item in that status with the letter "E".
                item->SetStatus(item->GetTipoentrega() == tipo::Retirada ? status::AguardandoRetirada
                                                                          : status::EmCarregamento);
                item->SetDatainiciostatus(dia);
                item->SetIditem(produto.IdItem);
                // The lot is looked up by the order code, not by the invoice number that the
                // header carries as its document.
                item->SetCodlote(PRetornaLoteBaixa(DadosEntrega->CodPedido, cabecalho.GetTipo(), produto.CodProd,
                                                   cabecalho.GetCodcliente(), cn));
                itens.Adicionar(std::move(item));
            }
            // The header goes in before the items that refer to its id, inside the same
            // transaction.
            TEntregacDao(cn).Inserir(cabecalho);
            TEntregaiDAO(cn).InserirLista(itens);
        });
        return true;
    } catch (const std::exception& e) {
        // The failure stops here: the user sees the message and the caller learns of it from the
        // false answer alone.
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao gerar dados da entrega\r") + MensagemDe(e));
        return false;
    }
}

void PLiberaEntrega(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                    TCustomConnection* Conexao)
{
    TCustomConnection* cn = conexaoDe(Conexao);
    // Read outside the try, so a failure of this lookup passes without the release heading.
    const int id = TEntregacDao(cn).RetornaIdEntrega(Documento, Tipo, CodEmpresa);
    try {
        // The clock is read once, so every item that receives a status in this release shows the
        // same time.
        const QString hora = relogio::agora().toString(QStringLiteral("hh:mm"));
        // The movement date is read before anything is written: without a
        // valid one the release fails and no row changes.
        const QDateTime movimento = conversaoTexto::converterData(ValoresLogin().DataMovimento).startOfDay();
        cn->ExecutarEmTransacao([&] {
            TEntregacDao(cn).LiberaEntrega(Documento, CodEmpresa, Tipo, movimento);

            // The first status of each letter without one; "D" keeps none
            // and every letter the table does not name waits for pickup.
            TEntregaiDAO itens(cn);
            // The list holds the letters the catch-all pass must leave alone: the one that keeps
            // no status and each letter with a table entry of its own.
            QStringList comStatusProprio{tipo::SemStatus};
            for (const TPrimeiroStatus& p : PrimeirosStatus())
                comStatusProprio << p.Tipo;
            // The empty letter selects what the list does not name, a NULL letter included.
            // Because the list contains each letter of the loop below, no item is matched by both
            // passes, and their order does not matter.
            itens.DaPrimeiroStatus(id, CodEmpresa, {}, comStatusProprio, status::AguardandoRetirada, movimento, hora);
            for (const TPrimeiroStatus& p : PrimeirosStatus())
                itens.DaPrimeiroStatus(id, CodEmpresa, p.Tipo, {}, p.Status, movimento, hora);

            // Picked up at the releasing branch itself: a counter pickup,
            // whatever status the item had.
            itens.MarcaRetiradaNaFilial(id, CodEmpresa, tipo::Retirada, status::AguardandoRetirada, tipo::OutraFilial);
        });
    } catch (const std::exception& e) {
        // Any standard exception gets this heading, not just database failures as in the cancel
        // routines.
        db::RelancarComMensagem(QStringLiteral("Erro ao liberar a entrega!\r") + MensagemDe(e), e);
    }
}

bool FCancelaLiberacaoEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                              TCustomConnection* Conexao)
{
    const int id = idDaEntrega(Documento, Tipo, CodEmpresa, Conexao);
    // The check has to come first: FCancelaEntrega does not test the items itself and would clear
    // the statuses of items already under way.
    if (FEntregaEmAndamento(id, CodEmpresa, Conexao))
        return false;
    return FCancelaEntrega(id, CodEmpresa, Conexao);
}

bool FPodeCancelarEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                          TCustomConnection* Conexao)
{
    // The same test FCancelaLiberacaoEntrega makes before it writes. The answer holds for the
    // moment of asking, so the cancel routine tests again.
    return !FEntregaEmAndamento(idDaEntrega(Documento, Tipo, CodEmpresa, Conexao), CodEmpresa, Conexao);
}

bool FEntregaEmAndamento(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    return TEntregaiDAO(conexaoDe(Conexao)).ContaEmAndamento(IdEntregac, CodEmpresa) > 0;
}

bool FCancelaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    TCustomConnection* cn = conexaoDe(Conexao);
    try {
        // Header, items and log entry belong to one transaction, so the log does not record a
        // cancellation that was not stored.
        cn->ExecutarEmTransacao([&] {
            TEntregacDao(cn).CancelaLiberacao(IdEntregac, CodEmpresa);
            TEntregaiDAO(cn).LimpaStatus(IdEntregac, CodEmpresa);

            TMovlog log;
            log.SetNometab(QStringLiteral("ENTREGAC"));
            log.SetAcao(QStringLiteral("A"));
            log.SetData(relogio::hoje().startOfDay());
            log.SetHora(relogio::agora().toString(QStringLiteral("hh:mm:ss")));
            log.SetObservacao(
                QStringLiteral("Atualizou LIBERADOPARAENTREGA da ENTREGAC e STATUS da ENTREGAI para null."));
            TMovlogDao(cn).Insere(log);
        });
    } catch (const std::exception& e) {
        // Other failures go on unchanged. The bare throw keeps the exception's real type, which
        // throwing e would cut down to std::exception.
        if (!ehErroDeBanco(e))
            throw;
        db::RelancarComMensagem(QStringLiteral("Ocorreu um erro ao cancelar a entrega. ") + MensagemDe(e), e);
    }
    return true;
}

void PLimpaNotaEntrega(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    try {
        // A single UPDATE, so no transaction is opened to group it.
        TEntregaiDAO(conexaoDe(Conexao)).LimpaNota(NumNf, CodEmpresa);
    } catch (const std::exception& e) {
        if (!ehErroDeBanco(e))
            throw;
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao atualizar dados do cancelamento da NF na entrega. ") + MensagemDe(e), e);
    }
}

// True means that no item is under way, either among those that carry the invoice number or in the
// deliveries of the invoice's orders. Items without a status, or in one of the ForaDoAndamento
// statuses, do not stand in the way.
bool FNotaSemItensEntregues(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    IPedidosDaNota* servico = Registro<IPedidosDaNota>::atual();
    // Without the service the orders cannot be checked, and answering true would claim more than
    // is known, so this raises.
    if (!servico)
        throw Exception(QStringLiteral("Os pedidos da nota não podem ser consultados: nenhum serviço registrado."));
    TCustomConnection* cn = conexaoDe(Conexao);
    // Items that carry the invoice number.
    if (TEntregaiDAO(cn).ExisteEmAndamentoNaNota(CodEmpresa, NumNf))
        return false;
    // Items of the deliveries of the invoice's orders.
    TConsultasEntregas consultas(cn);
    for (const IPedidosDaNota::TPedidoNota& p : servico->PedidosDaNota(CodEmpresa, NumNf, cn)) {
        // Each order is looked up in its own branch, which need not be the CodEmpresa of the
        // invoice.
        if (consultas.ExisteItemEmAndamentoDocumento(p.CodEmpresa, p.TipoPedido, p.CodPedido))
            return false;
    }
    return true;
}

void PApagaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao)
{
    try {
        TCustomConnection* cn = conexaoDe(Conexao);
        cn->ExecutarEmTransacao([&] {
            TEntregaiDAO itens(cn);
            auto lista = itens.RetornarItensEntrega(IdEntregac, CodEmpresa);
            // The DAO answers null when the delivery has no items. The return leaves just the
            // lambda, and the header then stays in place.
            if (!lista)
                return;
            // Items go before the header they refer to. A failure in either raises out of the
            // lambda and skips what is left.
            itens.ExcluirLista(*lista);
            TEntregacDao(cn).Excluir(IdEntregac, CodEmpresa);
        });
    } catch (const std::exception& e) {
        // The routine returns normally after showing this, so the caller gets no other sign that
        // the deletion failed.
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao apagar os dados da entrega\r") + MensagemDe(e));
    }
}

QString PCorStatusEntrega(const QString& CodStatus, TCustomConnection* Conexao)
{
    // A blank status takes the colour of an item waiting for pickup. Other codes are brought to
    // two digits, so "3" is looked up as "03".
    const QString codigo = FStrZero(CodStatus.trimmed().isEmpty() ? status::AguardandoRetirada : CodStatus, 2);
    QString cor;
    // A colour from the database wins; the built-in table is the fallback.
    if (TStatusceDao(conexaoDe(Conexao)).RetornaCorGrid(codigo, cor))
        return cor;
    const int numero = conversaoTexto::converterInteiro(codigo);
    const QList<TStatusEntrega>& tabela = PCarregaStatusEntrega();
    // The table is addressed by the number of the status, counted from 1: "03" gives 3 and reads
    // index 2. A number outside the table, 0 included, gives an empty text instead of an invalid
    // index.
    if (numero < 1 || numero > tabela.size())
        return {};
    return tabela.at(numero - 1).Cor;
}

int FProximoIdEntregaC(TCustomConnection* Conexao)
{
    return TEntregacDao(conexaoDe(Conexao)).ProximoId();
}

int FProximoIdEntregaI(TCustomConnection* Conexao)
{
    return TEntregaiDAO(conexaoDe(Conexao)).ProximoId();
}

QString PRetornaLoteBaixa(const QString& Documento, const QString& TipoMov, const QString& CodProd,
                          const QString& CodCliente, TCustomConnection* Conexao)
{
    // The DAO takes the movement type before the document, the reverse of this function's own
    // parameters. All of them are strings, so the compiler would not notice a swap.
    return TLotemovbaixaDaoImpl(conexaoDe(Conexao))
        .RetornaLoteCliente(ValoresLogin().FilialLogada, TipoMov, Documento, CodProd, CodCliente);
}

QVariant PBuscaCampoTabela(const QString& Tabela, const QString& CampoRetorno, const QString& CampoChave,
                           const QVariant& ValorChave, const TCondicaoSQL& Complemento, TCustomConnection* Conexao)
{
    return TConsultasEntregas(conexaoDe(Conexao))
        .BuscaCampoTabela(Tabela, CampoRetorno, CampoChave, ValorChave, Complemento);
}

QString PRetornaTipoCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao)
{
    QString tipo;
    // The probe reports through its last argument. If it sets nothing, the caller receives an
    // empty text.
    sondasFiscais::PRetornaTipoCampo(conexaoDe(Conexao), Tabela.trimmed(), Campo.trimmed(), tipo);
    return tipo;
}

bool FLiberaEntregaDocumento(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                             TCustomConnection* Conexao)
{
    // The release undone as FCancelaLiberacaoEntrega does it; its writes
    // join the transaction Conexao holds.
    return FCancelaLiberacaoEntrega(Documento, Tipo, CodEmpresa, conexaoDe(Conexao));
}

}  // namespace entregas
