// The writing side of the counter order, run by the sale closing inside its
// one transaction: numbering, header, items, kits, stock, complement, taxes,
// cash and the exchange order.
#include "sales/quickorder/motor_lancamento.h"

#include "sales/quickorder/complpedido_dao.h"
#include "sales/quickorder/consultas_lancamento.h"
#include "sales/prints/constantes_lancamento.h"
#include "sales/quickorder/dados_lancamento.h"
#include "sales/quickorder/npdv_dao.h"
#include "sales/quickorder/saldost_dao.h"

#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraped.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lancaGravacaoDetalhe {
// How often a header whose number another counter took meanwhile is
// renumbered before the save gives up.
constexpr int kTentativasNumero = 20;

// Drops any fraction and pads with zeros on the left to eight digits, so 123 gives "00000123". A
// longer number is not cut: nine digits stay nine.
QString oito(double Numero) { return QString::number(static_cast<qint64>(Numero)).rightJustified(8, u'0'); }

// An input mask nobody filled in counts as empty, whether it shows blanks or underscores. The text
// is also compared untrimmed because the blanks are part of the mask.
bool dataVazia(const QString& Data)
{
    const QString t = Data.trimmed();
    return t.isEmpty() || Data == u"  /  /    "_s || Data == u"__/__/____"_s || t == u"/  /"_s;
}
// The blank mask is matched on the raw text, since trimming "  :  " would leave a lone colon.
bool horaVazia(const QString& Hora)
{
    return Hora.trimmed().isEmpty() || Hora == u"  :  "_s || Hora == u"__:__"_s;
}
// Text that does not read as a valid date becomes a null value, so the column gets no date instead
// of a wrong one. A valid date is stored at midnight.
QVariant dataOuNula(const QString& Data)
{
    const QDate d = formatoBR::lerData(Data.trimmed());
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}
// Tells a key collision from other failures, because a collision is the one case where saving
// again under another number can help. Exceptions that are not database errors give false.
bool chaveDuplicada(const std::exception& E)
{
    const auto* erro = dynamic_cast<const db::EDatabaseError*>(&E);
    return erro && (erro->TemGds(db::gds::unique_key_violation) || erro->TemGds(db::gds::no_dup));
}
// A failure writing the order's header row is told and the save stops: a
// database error means the order is not stored, anything else asks the
// clerk to cancel the billing and bill again.
[[noreturn]] void falhaGravacaoPedidoC(const std::exception& E)
{
    const QString inicio = u"Ocorreu o seguinte erro ao gravar na tabela PedidoC:\r"_s + QString::fromUtf8(E.what());
    if (dynamic_cast<const db::EDatabaseError*>(&E))
        TMessageUtil::MostrarAlerta(inicio + u".\rO sistema não irá gravar este  pedido."_s);
    else
        TMessageUtil::MostrarAlerta(inicio + u"\rCancele o Faturamento e refature novamente o pedido."_s);
    // Rethrows the exception being handled, so this function may be called just from inside a
    // catch block; with no exception in flight the program would terminate.
    throw;
}
// A value written into a generator step: a whole number the server takes.
qint64 passoGerador(double Valor)
{
    // NaN, infinity, negatives and values above 2147483647 are refused before the cast, since
    // converting a double that does not fit the integer type is undefined behaviour.
    if (!std::isfinite(Valor) || Valor < 0 || Valor > static_cast<double>(std::numeric_limits<qint32>::max()))
        throw Exception(u"Passo de numeração inválido."_s);
    return static_cast<qint64>(Valor);
}
}  // namespace lancaGravacaoDetalhe

using namespace lancaGravacaoDetalhe;
using namespace lanca;

// --- numbering -------------------------------------------------------------------

void TMotorLancamento::PedidoCBeforeInsert()
{
    // Finds the next free order number and leaves it in novoCodPedido_, from where the callers
    // format it with oito. The parameter picks the source: the numbering row of the branch, or the
    // database generator. Either way, numbers already used by a valid order are stepped over.
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    const auto existe = [&](double Numero) {
        return dados().Pedidos().ExistePedidoValido(filial(), kTipo, oito(Numero));
    };
    if (paracad->GetUsargenpdv() != u"S"_s) {
        // With 41 stored the search starts at 42; if 42 is taken, 43 is used and stored. A null
        // reading counts as 0, so the first number tried is 1.
        const QVariant atual = dados().Numeracao().NumeroTravado(filial());
        double numero = (atual.isNull() ? 0 : std::floor(atual.toDouble())) + 1;
        while (existe(numero))
            ++numero;
        // A null reading is taken to mean that the branch has no numbering row yet, so one is
        // inserted; otherwise the row is updated to the number just chosen.
        if (atual.isNull())
            dados().Numeracao().InsereNumeracao(filial(), numero);
        else
            dados().Numeracao().AtualizaNumero(filial(), numero);
        novoCodPedido_ = numero;
        return;
    }
    const auto gerar = [&](qint64 Passo) { return dados().Consultas().GeraCodigoPedido(Passo).toDouble(); };
    double gerado = gerar(1);
    // Zero is not accepted as an order number, so a first draw of zero is thrown away and the
    // generator is asked once more.
    if (gerado == 0)
        gerado = gerar(1);
    double numero = gerado;
    while (existe(numero))
        ++numero;
    // The generator is moved past the numbers that were stepped over. If it gave 100 while 100 and
    // 101 were taken, the order gets 102 and the generator is advanced by 2, so the next draw does
    // not walk over the same orders again.
    if (numero > gerado)
        gerar(passoGerador(numero - gerado));
    novoCodPedido_ = numero;
}

// --- saving -----------------------------------------------------------------------

QString TMotorLancamento::observacaoGravada() const
{
    // An include takes the open closing's memo; an alteration only the
    // memo the closing shows.
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    if (fechamento && fechamento->Aberto() && (opcao_ != u"A"_s || fechamento->ObservacaoVisivel()))
        return fechamento->Observacao();
    // Without an open closing, or in an alteration whose closing does not show the memo, the text
    // comes from the order screen itself.
    return texto(u"Observacao"_s);
}

// Works out the order total from the grid and, as a side effect, refreshes percDescontoGeral_.
// Freight is added after the discount and so is not reduced by it: rows of 60 and 40 with 10%
// discount and freight of 5 give 100 - 10 + 5 = 95.
double TMotorLancamento::totalCalculado()
{
    percDescontoGeral_ = FDesconto();
    double total = 0;
    // Row 0 of the grid is skipped here as in the other grid loops, and rows without a product
    // code do not count.
    for (int r = 1; r < grade_.size(); ++r)
        if (!grade_[r][0].trimmed().isEmpty())
            total += numero(grade_[r][6]);
    total -= total * percDescontoGeral_ / 100;
    // The parameter can keep freight out of the stored total altogether.
    if (TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetNaoinserefrete() != u"S"_s)
        total += numero(texto(u"Frete"_s));
    return total;
}

// Saves the order in one of two ways. An alteration updates the header, takes back the old stock
// movements, deletes the items and writes them anew; an include finds a number, inserts header and
// items, and adds the buyer's complement. Both set codPedidoGravado_ and clientePedido_ before any
// item is written, because the item, kit and stock methods take the order's key from them. Totals,
// log and the reset of the screen's state follow for both.
void TMotorLancamento::PGravaPedido()
{
    // The parameter rows and the products do not change under the saving;
    // its statements are prepared once for all the items.
    const TCacheExecucao cacheDaGravacao;
    // FDataEstoque keeps the date it finds in this member. Clearing it makes the first movement of
    // this save read the date again instead of reusing the previous order's.
    dataEstoque_ = QString();
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    const bool aberto = fechamento && fechamento->Aberto();
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    const bool blob = parapdv && parapdv->GetUtilizapedidocobservacaoblob() == u"S"_s;
    const TParaped* paraped = &this->paraped();
    const QString codOper = paraped ? paraped->GetCodoperlanc() : QString();
    const QString usuario = sessaoAtual::nomeUsuario();
    const QString agora = relogio::agora().toString(u"hh:mm"_s);

    // The customer is taken from the screen, then from the closing's cheque customer, and at last
    // from kSemCliente, so the order's key does not carry an empty customer.
    QString cliente = texto(u"CodCliente"_s).trimmed();
    if (cliente.isEmpty() && aberto && !fechamento->CodClienteCh().trimmed().isEmpty())
        cliente = fechamento->CodClienteCh().trimmed();
    if (cliente.isEmpty())
        cliente = kSemCliente;
    // When the closing reports that the down payment covers the sale, the payment term on the
    // screen is replaced by "000".
    QString prazo = texto(u"CodPrazo"_s);
    if (aberto && fechamento->EntradaCobreVenda())
        prazo = u"000"_s;
    const QString observacao = observacaoGravada();
    // The delivery hour starts as the current time and gives way to a filled one in an open
    // closing. The date has no such default: left empty, it is stored as null by dataOuNula.
    QString dataEntrega, horaEntrega = agora;
    if (aberto || statusLancamento_ == u"FATURANDO"_s) {
        if (aberto && !dataVazia(fechamento->DataEntrega()))
            dataEntrega = fechamento->DataEntrega();
        if (aberto && !horaVazia(fechamento->HoraEntrega()))
            horaEntrega = fechamento->HoraEntrega();
    }
    // Computed before the branches, because both write it into the header.
    const double total = totalCalculado();

    if (opcao_ == u"A"_s) {
        const QString codPedido = texto(u"CodPedido"_s).trimmed().rightJustified(8, u'0');
        const QVariant guardado = dados().Pedidos().ClienteDoPedido(filial(), kTipo, codPedido);
        // With no customer found for this number, the whole update is skipped: neither header nor
        // items are touched.
        if (!guardado.isNull()) {
            // Both codes are trimmed first, so padding in the stored column does not look like a
            // change of customer. The exception leaves before anything is written.
            if (guardado.toString().trimmed() != texto(u"CodCliente"_s).trimmed())
                throw Exception(u"Atenção: você está tentando alterar o cliente do pedido de %1 para %2.\rIsto não "
                                "será possível."_s.arg(guardado.toString().trimmed(), texto(u"CodCliente"_s).trimmed()));
            const bool podeData = ValidaPermissaoDataUsuario();
            // The closing's cheque customer, when typed, is the order's.
            QString clienteAlterado = texto(u"CodCliente"_s).trimmed();
            if (aberto && !fechamento->CodClienteCh().trimmed().isEmpty())
                clienteAlterado = fechamento->CodClienteCh().trimmed();
            if (clienteAlterado.isEmpty())
                clienteAlterado = kSemCliente;
            // From here on the resolved customer is used for the header, the items and the
            // movements, which must agree because it is part of their keys.
            cliente = clienteAlterado;
            TPedidocDaoImpl::TCabecalhoLancamento cabecalho;
            cabecalho.Codvendedor = texto(u"CodVendedor"_s);
            // A user without the date permission does not get the typed date through: the header
            // is handed a null instead.
            cabecalho.Datapedido = podeData ? dataOuNula(texto(u"DataPedido"_s)) : QVariant();
            // The parameter decides which of two fields carries the memo, and the other is handed
            // over empty. The plain field takes at most 250 characters here.
            cabecalho.Observacao = blob ? observacao : QString();
            cabecalho.Observacao1 = blob ? QString() : observacao.left(250);
            cabecalho.Codprazo = prazo;
            cabecalho.Comissao = numero(texto(u"Comissao"_s));
            cabecalho.Frete = numero(texto(u"Frete"_s));
            cabecalho.Codcliente = cliente;
            cabecalho.Faturado = faturando_ ? u"S"_s : u"N"_s;
            // The billing date goes together with the billed flag: an order saved without billing
            // has "N" and a null date.
            cabecalho.Datafatura = faturando_ ? dataOuNula(dataMovimento()) : QVariant();
            cabecalho.Dataentrega = dataOuNula(dataEntrega);
            cabecalho.Horaentrega = horaEntrega;
            cabecalho.Totalpedido = total;
            cabecalho.Descontovlr = numero(texto(u"DescVrl"_s));
            cabecalho.Codempresa = filial();
            cabecalho.Tipopedido = kTipo;
            cabecalho.Codpedido = codPedido;
            try {
                dados().Pedidos().AtualizaLancamento(cabecalho);
            } catch (const std::exception& e) {
                // This call does not return. The members below are therefore set after a
                // successful update, and no item is deleted when the header failed.
                falhaGravacaoPedidoC(e);
            }
            // PExcluiBaixas looks up the old movements by these two members, so they must be set
            // before it runs.
            codPedidoGravado_ = codPedido;
            clientePedido_ = cliente;
            // Stock posted when the order was saved earlier is taken back first; the items written
            // below post it again with their new quantities.
            if (TParametrosBO::getInstancia(conexao_)->RetornaParatlm()->GetBaixaestgrvpdv() == u"S"_s)
                PExcluiBaixas();
            // The journal reads the item rows to get their keys, so it has to run before the
            // delete that follows.
            if (integracaoLigada(true))
                journalItensExcluidos(codPedido);
            dados().Itens().ExcluiItensValidos(filial(), kTipo, codPedido);
            if (aberto)
                fechamento->DefinirRotuloPedido(u"Pedido Nº.: "_s + codPedido);
            // Runs after the delete, since it inserts the items as new rows under the same order
            // number.
            PGravaPedidoI();
        }
    } else {
        // Leaves the chosen number in novoCodPedido_; it is provisional until the insert below
        // succeeds.
        PedidoCBeforeInsert();
        QString codPedido = oito(novoCodPedido_);
        TPedidocDaoImpl::TCabecalhoLancamento cabecalho;
        cabecalho.Codempresa = filial();
        cabecalho.Tipopedido = kTipo;
        cabecalho.Codpedido = codPedido;
        cabecalho.Codcliente = cliente;
        cabecalho.Datapedido = dataOuNula(texto(u"DataPedido"_s));
        cabecalho.Codprazo = prazo;
        cabecalho.Faturado = faturando_ ? u"S"_s : u"N"_s;
        cabecalho.Codvendedor = texto(u"CodVendedor"_s);
        cabecalho.Comissao = numero(texto(u"Comissao"_s));
        // Same choice of memo field as in the alteration: one field gets the text and the other
        // stays empty.
        cabecalho.Observacao1 = blob ? QString() : observacao;
        cabecalho.Observacao = blob ? observacao : QString();
        cabecalho.Codoper = codOper;
        cabecalho.Datafatura = faturando_ ? dataOuNula(dataMovimento()) : QVariant();
        cabecalho.Frete = numero(texto(u"Frete"_s));
        cabecalho.Descontovlr = numero(texto(u"DescVrl"_s));
        cabecalho.Dataentrega = dataOuNula(dataEntrega);
        cabecalho.Horaentrega = horaEntrega;
        cabecalho.Totalpedido = total;
        // Holds the customer exactly as typed on the screen, while Codcliente above holds the
        // resolved one. They differ when the cheque customer or kSemCliente stepped in.
        cabecalho.Codcliente2 = texto(u"CodCliente"_s);
        cabecalho.Usuario = usuario;
        cabecalho.Hora = agora;
        // Repeats the insert under a new number while it fails on a duplicate key. With the limit
        // at 20 there are at most 21 inserts: the first one and 20 renumbered ones. Any other
        // error ends the loop at once through falhaGravacaoPedidoC.
        for (int tentativa = 0;; ++tentativa) {
            try {
                dados().Pedidos().InsereLancamento(cabecalho);
                break;
            } catch (const std::exception& e) {
                // Another counter stored this number meanwhile: the next
                // one after the branch's highest is taken.
                if (!chaveDuplicada(e) || tentativa >= kTentativasNumero)
                    falhaGravacaoPedidoC(e);
                // If the highest stored code is "00000057", the next try uses "00000058". With no
                // order stored, the empty text reads as 0 and the try uses "00000001".
                const QString maior = dados().Pedidos().MaiorCodigoDoTipo(kTipo, filial()).toString();
                codPedido = oito(maior.trimmed().toDouble() + 1);
                cabecalho.Codpedido = codPedido;
            }
        }
        // Set after the loop because codPedido may have changed in it; items and movements have to
        // use the number that was really stored.
        codPedidoGravado_ = codPedido;
        clientePedido_ = cliente;
        // The screen gets the final number too, since PGeraCxa builds its cash description and
        // origin from that field.
        definir(u"CodPedido"_s, codPedido);
        if (aberto)
            fechamento->DefinirRotuloPedido(u"Pedido Nº.: "_s + codPedido);

        // Remembers the products already written, so that a repeated one is not saved twice for
        // its full sum.
        QStringList gravados;
        const bool repetidos =
            TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetAceitarprodutosrepetidos() == u"S"_s;
        for (int r = 1; r < grade_.size(); ++r) {
            const QString prod = grade_[r][0].trimmed().left(6);
            if (prod.isEmpty())
                continue;
            // gravarItem saves the sum of a product's rows on the first of them. With repeats
            // accepted and rows of 2 and 3, the first writes 5 and the second is skipped here.
            if (repetidos && gravados.contains(prod))
                continue;
            gravarItem(r, false);
            gravados << prod;
        }
        // The buyer's data is inserted when the order has no complement yet, which keeps an
        // existing one untouched.
        if (!dados().Complementos().ExisteComplemento(filial(), kTipo, codPedido)) {
            QString doc = clienteRapido_.CgcCpf;
            // The document number is stored without its punctuation: "12.345-6" becomes "123456".
            doc.remove(u'.').remove(u'-').remove(u'/');
            TComplementoPedido complemento;
            complemento.Nome = texto(u"MostraCliente"_s);
            complemento.Endereco = clienteRapido_.Endereco;
            complemento.Bairro = clienteRapido_.Bairro;
            complemento.Estado = clienteRapido_.Estado;
            complemento.Fone = FSomenteDigitos(clienteRapido_.Telefone);
            complemento.CodCidade = clienteRapido_.CodCidade;
            complemento.CgcCpf = doc.trimmed();
            complemento.InscEst = clienteRapido_.InscEst;
            dados().Complementos().InsereComplemento(filial(), kTipo, codPedido, complemento);
            // The integration program knows the buyer's copy by this name.
            if (integracaoLigada(false))
                PGravaMvIntegLinha(conexao_, u"COMPLPEDIDO"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, codPedido}},
                                   u"I"_s, u"COMPLPEPIDO"_s);
        }
    }
    // Without a stored number there is no order to total or to log, and the state of the screen is
    // left as it was.
    if (codPedidoGravado_.isEmpty())
        return;
    // Has to follow the items, because it totals what was written for the order.
    dados().Pedidos().TotalizaPedido(filial(), kTipo, codPedidoGravado_, clientePedido_);
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(u"PEDIDOC"_s, filial() + kTipo + codPedidoGravado_ + clientePedido_, opcao_, log, {});
    dataUltimoPedido_ = texto(u"DataPedido"_s);
    // The save is over, so the billing state is cleared for the next order. It cannot be done
    // earlier: gravarItem reads faturando_ for the stock rule. Code running later has to take the
    // billed state from the stored header, as PGravaTroca does.
    faturando_ = false;
    statusLancamento_.clear();
    valorAcrescimo_ = 0;
}

// Gates the journal rows for the integration program. The general parameter has to be "S" in every
// case; with PdvNaoFiscal true, a second setting must allow it as well. Missing parameters count
// as switched off.
bool TMotorLancamento::integracaoLigada(bool PdvNaoFiscal)
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    if (!paracad || paracad->GetUsarinteg().trimmed() != u"S"_s)
        return false;
    return !PdvNaoFiscal || parametros::FIntegraPdvNaoFiscal(conexao_);
}

// Each valid item of the order, before the alteration deletes it: its row
// with the key of the item rows and a closing ";".
void TMotorLancamento::journalItensExcluidos(const QString& CodPedido)
{
    // The keys come from the stored rows and not from the grid, which may already show different
    // products from the ones about to be deleted.
    QList<QList<QPair<QString, QVariant>>> chaves;
    for (const TPedidoiDaoImpl::TChaveItem& item : dados().Itens().ChavesItensValidos(filial(), kTipo, CodPedido))
        chaves << QList<QPair<QString, QVariant>>{{u"CODEMPRESA"_s, filial()},
                                                  {u"TIPOPEDIDO"_s, kTipo},
                                                  {u"CODPEDIDO"_s, CodPedido},
                                                  {u"CODCLIENTE"_s, item.Codcliente},
                                                  {u"CODPROD"_s, item.Codprod},
                                                  {u"CODGRADE"_s, item.Codgrade}};
    for (const auto& chave : chaves)
        PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s, chave, u"E"_s, {}, u";"_s);
}

// Writes the items of an altered order, one row per product. Repeated rows are skipped without
// asking the parameter, as the first row already carries the quantity of them all.
void TMotorLancamento::PGravaPedidoI()
{
    QStringList gravados;
    for (int r = 1; r < grade_.size(); ++r) {
        const QString prod = grade_[r][0].trimmed().left(6);
        if (prod.isEmpty() || gravados.contains(prod))
            continue;
        gravarItem(r, true);
        gravados << prod;
    }
}

// Adds up the quantity column over the rows of one product: rows of 2 and 3 give 5, and a product
// absent from the grid gives 0.
double TMotorLancamento::FContaQuantidade(const QString& CodProd)
{
    double total = 0;
    for (int r = 1; r < grade_.size(); ++r)
        if (grade_[r][0].trimmed() == CodProd.trimmed())
            total += numero(grade_[r][3]);
    return total;
}

double TMotorLancamento::FPrecoTabela(const QString& CodProd)
{
    try {
        // The code is padded with zeros to six characters for the lookup, so "123" is searched as
        // "000123".
        return dados().Produtos().PrecoProduto(CodProd.trimmed().rightJustified(6, u'0')).toDouble();
    } catch (const std::exception&) {
        // A failed price lookup does not stop the sale: the item is stored with a table price of
        // 0.
        return 0;
    }
}

// Writes one grid row as an item and then everything that depends on it: kit components,
// integration journal, log and stock. The order's number and customer must already be in
// codPedidoGravado_ and clientePedido_, and an altered order's old items must be gone.
void TMotorLancamento::gravarItem(int Linha, bool Alteracao)
{
    const QStringList& l = grade_[Linha];
    const QString prod = l[0].trimmed().left(6);
    const auto produto = FMontaSqlProduto(prod);
    // An unknown product aborts the save, since its weight, taxes and stock rules all come from
    // this record.
    if (!produto)
        throw Exception(u"Produto não cadastrado."_s);
    // Fills aliqIss_, aliqIcm_, baseIcm_ and codTribut_, which are copied into the item below;
    // called later, the item would carry the previous product's taxes.
    CarregaImpostos(*produto);
    const double quantidade = FContaQuantidade(prod);
    const double preco = numero(l[4]);
    const double peso = produto->Peso;
    // An include rounds the total weight to two decimals and an alteration keeps it as calculated.
    // With a weight of 0.125 and 3 units the include stores 0.38 and the alteration 0.375.
    const double pesoTotal = Alteracao ? peso * quantidade : std::round(peso * quantidade * 100) / 100;
    TPedidoiDaoImpl::TItemLancamento item;
    item.Codempresa = filial();
    item.Codpedido = codPedidoGravado_;
    item.Tipopedido = kTipo;
    item.Codprod = prod;
    item.Codcliente = clientePedido_;
    item.Quantidade = quantidade;
    item.Precotabela = FPrecoTabela(prod);
    item.Unidadesaida = l[2];
    item.Peso = peso;
    item.Pesototal = pesoTotal;
    item.Precounit = preco;
    item.Aliqiss = aliqIss_;
    item.Aliqicm = aliqIcm_;
    item.Baseicm = baseIcm_;
    item.Codtribut = codTribut_;
    // This is the discount per unit, while the total below covers the whole quantity. For 3 units
    // at 10 with 5% discount, the value here is 0.50 and the total 3 * 9.50 = 28.50.
    item.Descontovlr = preco * numero(l[5]) / 100;
    item.Totalitem = quantidade * (preco - preco * numero(l[5]) / 100);
    // The row's own quantity, before a repeated product's rows were summed.
    item.Quantorig = numero(l[3]);
    dados().Itens().InsereItemLancamento(item);
    // The kit rows kept for this product and order are removed before they are written again, so a
    // second save does not pile them up.
    PExcluiKitPedido(prod, codPedidoGravado_, kTipo);
    PGravaKitPedido(prod, codPedidoGravado_, kTipo);
    if (integracaoLigada(true))
        PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s,
                           {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, codPedidoGravado_},
                            {u"CODCLIENTE"_s, clientePedido_}, {u"CODPROD"_s, prod}, {u"CODGRADE"_s, u"0000"_s}},
                           u"I"_s);
    TSQLQuery log(conexao_);
    // An altered order's items were deleted before: each is written anew.
    PGravaMovLogDbx(u"PEDIDOI"_s, filial() + kTipo + clientePedido_ + prod + u"0000"_s, u"I"_s, log, {});
    // When billing, stock moves if the launch operation updates stock and the product is not of
    // type "S". When merely saving, it moves if the parameter asks for stock to be posted on save.
    const TCdoperc* oper = operacaoLanc();
    const bool movimenta =
        faturando_ ? (oper && oper->GetAtualest() == u"S"_s && produto->TipoProd != u"S"_s)
                   : TParametrosBO::getInstancia(conexao_)->RetornaParatlm()->GetBaixaestgrvpdv() == u"S"_s;
    // A product typed on several rows moves its stock once, for the sum of
    // its rows, like its one item row.
    if (!movimenta)
        return;
    // Posts the summed quantity at the row's unit price; the general discount is taken off inside.
    // An empty screen mode counts as an include.
    PGravaMvGeral(filial(), prod, u"0000"_s, quantidade, preco, 0, false, opcao_.isEmpty() ? u"I"_s : opcao_);
    // The installation may have the billed movement read back; a kit's
    // movement is its components', so there is no row of the kit to read.
    if (faturando_ && !FEhKit(prod)
        && TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetChecagrvestpdv() == u"S"_s)
        PVerificaGravacaoMvGeral(conexao_, filial(), u"C"_s, clientePedido_,
                                 produto->CodProdBaixa.isEmpty() ? prod : produto->CodProdBaixa, kTipo,
                                 codPedidoGravado_, quantidade, false);
}

// --- taxes ----------------------------------------------------------------------------

void TMotorLancamento::CarregaImpostos(const TProdutoLanca& Produto)
{
    // Chooses the tax rates, base and code for one product and leaves them in members for
    // gravarItem. Clearing them first keeps the previous product's values from leaking into this
    // one.
    aliqIss_ = 0;
    codTribut_.clear();
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // The default operation when it exists, else the launch operation.
    const TCdoperc* oper = operacaoPadrao_ ? operacaoPadrao_.get() : operacaoLanc();
    // The service rate applies to products of type "S"; for the others it stays at the 0 set
    // above.
    if (Produto.TipoProd == u"S"_s)
        aliqIss_ = Produto.AliqIss;
    // Group 0 is the starting choice, and it is what remains when the operation's type does not
    // call for the customer's rules.
    aliqIcm_ = Produto.AliqIcmsReg[0];
    baseIcm_ = Produto.BaseIcmsReg[0];
    codTribut_ = Produto.CodTribut[0];
    const QString tp = oper ? oper->GetTpoperacao().trimmed() : QString();
    // Operations of other types, or none at all, stop here with group 0. The rest goes on to
    // choose by customer and region.
    if (tp != u"2"_s && tp != u"3"_s && tp != u"4"_s && tp != u"A"_s)
        return;
    // Looked up by the customer on the screen. None may be found, so the rules that need a
    // customer's data test temCliente first.
    const std::unique_ptr<TCliente> cli = dados().Clientes().DadosIcms(texto(u"CodCliente"_s));
    const bool temCliente = cli != nullptr;
    const QString estado = temCliente ? cli->GetEstado().trimmed() : QString();
    const QString regioes[4] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                                parafat->GetRegiao03()};
    // The first region whose text contains the customer's state wins; -1 means that none did.
    int regiao = -1;
    for (int r = 0; r < 4 && regiao < 0; ++r)
        if (FContemTexto(estado, regioes[r]))
            regiao = r;
    // Drops the starting choice again. From here a product that fits no rule keeps a rate and base
    // of 0 and an empty code.
    aliqIcm_ = 0;
    baseIcm_ = 0;
    codTribut_.clear();
    const auto grupo = [&](int G) {
        aliqIcm_ = Produto.AliqIcmsReg[G];
        baseIcm_ = Produto.BaseIcmsReg[G];
        codTribut_ = Produto.CodTribut[G];
    };
    // Without taxation by region the customer's state plays no part, and group 0 applies.
    if (paracad->GetIcmsporregiao() != u"S"_s) {
        grupo(0);
        return;
    }
    const QString estadoFilial = dados().Filiais().EstadoDaFilial(filial()).toString().trimmed();
    const QString tipoCliente = temCliente ? cli->GetTipocliente().trimmed() : QString();
    // The order of these branches is their priority: the same-state rule comes first, then the
    // product's list of customer types, then the rule for persons of kind "F", and the region
    // last. Moving a branch changes the tax of customers who fit more than one.
    if (estadoFilial == estado && parafat->GetTribunicaregiao00() == u"S"_s) {
        grupo(0);
    } else if (temCliente && !tipoCliente.isEmpty() && FContemTexto(tipoCliente, Produto.TipoDiversos)) {
        // A customer type listed in the product takes the product's separate set of values, which
        // lies outside the numbered groups.
        aliqIcm_ = Produto.AliqIcmsDiversos;
        baseIcm_ = Produto.BaseIcmsDiversos;
        codTribut_ = Produto.CodTributDiversos;
    } else if (temCliente && cli->GetPessoa_fj() == u"F"_s && cli->GetInscest().left(2) != u"PR"_s &&
               !Produto.CodTribut[3].trimmed().isEmpty() && estadoFilial == estado) {
        // Group 3 applies when the product has a code in it, so a product without one falls
        // through to the region rule.
        grupo(3);
    } else if (regiao >= 0 && regiao <= 2) {
        // Regions 0 to 2 use the group of the same number. Region 3 and a state found in no region
        // leave the zeros set above.
        grupo(regiao);
    }
}

// --- stock ---------------------------------------------------------------------------------

QString TMotorLancamento::FDataEstoque()
{
    // The header does not change while its items are written.
    if (!dataEstoque_.isNull())
        return dataEstoque_;
    // An empty text that is not null marks the lookup as done, so an order without dates is not
    // searched for again on the next item.
    dataEstoque_ = u""_s;
    const auto datas = dados().Pedidos().DatasDoPedido(filial(), kTipo, codPedidoGravado_);
    if (!datas)
        return {};
    const auto data = [&](const QString& c) {
        // The pair holds the billing date first and the order date second.
        const QVariant v = c == u"DATAFATURA"_s ? datas->first : datas->second;
        return v.isNull() ? QString() : formatoBR::data(v.toDateTime().date());
    };
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    // The order date is used when the parameter demands it, or when stock is posted on save and
    // the order is not billed yet, as there is no billing date to use. In the other cases the
    // billing date counts.
    if (paratlm->GetDtmvgeraldtpedido() == u"S"_s ||
        (paratlm->GetBaixaestgrvpdv() == u"S"_s && data(u"DATAFATURA"_s).isEmpty()))
        dataEstoque_ = data(u"DATAPEDIDO"_s);
    else
        dataEstoque_ = data(u"DATAFATURA"_s);
    return dataEstoque_;
}

// Posts or removes one product's stock movement through the stored procedure and logs it. For
// operation "E" the caller's quantity is ignored: quantity and date are read from the movement on
// file, so exactly what was posted is taken back.
void TMotorLancamento::movimentarProduto(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                         double Quantidade, double Preco, const QString& TipoMov,
                                         const QString& Operacao)
{
    double quantidade = Quantidade;
    QString data = Operacao == u"E"_s ? QString() : FDataEstoque();
    if (Operacao == u"E"_s) {
        // A product may draw on the stock of another one, and its movement is then looked for
        // under that other code. Movements of type "09" are looked up under the product's own
        // code.
        QString trabalho = CodProd;
        if (TipoMov != u"09"_s)
            if (const auto p = FMontaSqlProduto(CodProd); p && !p->CodProdBaixa.isEmpty())
                trabalho = p->CodProdBaixa;
        const auto movimento = TMvgeralDao(conexao_).MovimentoDoCliente(CodEmpresa, TipoMov, CodGrade, trabalho,
                                                                         codPedidoGravado_, clientePedido_);
        // With no movement on file there is nothing to take back, so this counts as done and not
        // as an error.
        if (!movimento)
            return;
        quantidade = movimento->first;
        data = formatoBR::data(movimento->second.date());
    }
    // A new procedure object per movement, so no parameter value is carried over from the one
    // before.
    TStoredProc proc(conexao_);
    proc.StoredProcName = u"PGRAVA_MVGERAL"_s;
    if (!FGrava_MvGeral(proc, CodEmpresa, CodProd, CodGrade, data, u"C"_s, clientePedido_, TipoMov,
                        codPedidoGravado_, quantidade, 0, Preco, 0, {}, {}, u"N"_s, u"S"_s,
                        // The screen's mode: an altered order's movement is replaced, not added to.
                        Operacao == u"E"_s || Operacao == u"A"_s ? Operacao : u"I"_s))
        throw Exception(u"Não gravou o ítem \""_s + CodProd + u"\" no arquivo MvGeral, devido a ocorrência de um erro!"_s);
    // The log knows entry and removal: a replaced movement, operation "A", is logged as "I".
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(u"MVGERAL"_s,
                    CodEmpresa + CodProd + CodGrade + data + u"C"_s + clientePedido_ + TipoMov + codPedidoGravado_,
                    Operacao == u"E"_s ? u"E"_s : u"I"_s, log, {});
}

// Works out branch, net price and type of a movement and passes it on to movimentarProduto, once
// for a plain product or once per stocked component for a kit. The kit itself gets no movement.
void TMotorLancamento::PGravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                     double Quantidade, double Preco, double Deducao, bool Retorno,
                                     const QString& Operacao)
{
    // A returned product moves under type "09" and a sale under the order's own type.
    const QString tipoMov = Retorno ? u"09"_s : kTipo;
    QString empresa = CodEmpresa;
    // The column is looked for first because a database without it would reject the query. Where
    // it exists and is filled, the movement goes to the branch named there.
    if (conexao_->ColunasDaTabela(u"FILIAIS"_s).contains(u"CODEMPRESAMVGERAL"_s)) {
        const QString outra = dados().Filiais().EmpresaMvGeral(filial()).toString().trimmed();
        if (!outra.isEmpty())
            empresa = outra;
    }
    // The screen's general discount is taken off the price less the deduction: a price of 50, no
    // deduction and 10% discount give 45.
    const double liquido = (1 - numero(texto(u"Desconto"_s)) / 100) * (Preco - Deducao);
    // Compared as text, so "09" is below "50" and returns skip this check. For higher types, a
    // product that draws on another's stock needs both a factor and a multiply-or-divide setting,
    // or the quantity could not be converted.
    if (tipoMov > u"50"_s)
        if (const auto p = FMontaSqlProduto(CodProd);
            p && !p->CodProdBaixa.isEmpty() && (p->FatorConvBaixa == 0 || p->MultDivBaixa.isEmpty()))
            throw Exception(u"O produto "_s + CodProd + u" está configurado para baixar o estoque do produto "_s +
                            p->CodProdBaixa + u".\r"_s +
                            u"No entanto, o fator de conversão para o mesmo não foi corretamente configurado.\r"_s +
                            u"Acesse o produto "_s + CodProd +
                            u" no cadastro de produtos, e corrija o problema."_s);
    if (!FEhKit(CodProd)) {
        movimentarProduto(empresa, CodProd, CodGrade, Quantidade, liquido, tipoMov, Operacao);
        return;
    }
    // Kits are looked up in the collection held in memory. A negative index means that the kit is
    // not in it, and the save stops, because its components are unknown.
    const int i = colecaoKit_->IndiceDoKit(CodProd.trimmed());
    if (i < 0)
        throw Exception(u"Kit "_s + CodProd + u" não encontrado na coleção de kits do PDV."_s + u"\r"_s +
                        u"É possível que este kit seja componente de outro kit."_s);
    const TComponentesKit* c = colecaoKit_->GetItem(i)->GetComponentes();
    for (int k = 0; k < c->Count(); ++k) {
        const TComponenteKit* comp = c->GetItem(k);
        const auto p = FMontaSqlProduto(comp->GetCodProd());
        // Components of type "S" have no stock to move, and a quantity of zero or less would post
        // nothing useful.
        if ((p && p->TipoProd == u"S"_s) || comp->GetQuantidade() <= 0)
            continue;
        // The quantity is formatted with the screen's mask and read back, so the stock moves by
        // the figure the mask gives. A component of 2 in a sale of 3 kits moves 6.
        const double q = numero(formatarMascara(mascaraQuantidade(), comp->GetQuantidade() * Quantidade));
        // The price passed on is the kit's net price, the same for each component.
        movimentarProduto(empresa, comp->GetCodProd(), CodGrade, q, liquido, tipoMov, Operacao);
    }
}

// Takes back the movements listed in estBaixado_ by sending them through PGravaMvGeral with
// operation "E". The price of 0 stands for none, and kits are split into their components on the
// way, as they were when posted.
void TMotorLancamento::PExcluiBaixas()
{
    for (const Baixado& b : estBaixado_)
        PGravaMvGeral(filial(), b.CodProd, b.CodGrade, b.Quant, 0, 0, false, u"E"_s);
}

// --- cash ------------------------------------------------------------------------------------

void TMotorLancamento::PGeraIntegracaoRec()
{
    // Journals the order's cash-sale documents for the integration program. Without a stored order
    // number there is no origin to search by.
    if (!integracaoLigada(false) || codPedidoGravado_.isEmpty())
        return;
    const QList<QStringList> documentos = TDocurecDao(conexao_).DocumentosAVista(filial(), kTipo + codPedidoGravado_);
    // Each document row holds branch, customer, type and code, in that order, which is why the
    // indexes below look shuffled.
    for (const QStringList& doc : documentos) {
        const QList<QPair<QString, QVariant>> movimentos =
            TMovirecDao(conexao_).MovimentosDoDocumento(doc[0], doc[2], doc[3], doc[1]);
        // The movements of a document are journalled before the document itself.
        for (const auto& [tipoMov, numOrd] : movimentos)
            PGravaMvIntegLinha(conexao_, u"MOVIREC"_s,
                               {{u"CODEMPRESA"_s, doc[0]}, {u"TIPODOCTO"_s, doc[2]}, {u"CODDOCTO"_s, doc[3]},
                                {u"CODCLIENTE"_s, doc[1]}, {u"TIPOMOV"_s, tipoMov}, {u"NUMORD"_s, numOrd}},
                               u"I"_s);
        PGravaMvIntegLinha(conexao_, u"DOCUREC"_s,
                           {{u"CODEMPRESA"_s, doc[0]}, {u"CODCLIENTE"_s, doc[1]}, {u"TIPODOCTO"_s, doc[2]},
                            {u"CODDOCTO"_s, doc[3]}},
                           u"I"_s);
    }
}

bool TMotorLancamento::FPeriodoCaixaValido()
{
    // Without an opening balance the branch's cash is not ready, so the period is not even looked
    // at.
    if (!dados().Saldos().TemSaldoInicial(filial()))
        return false;
    const auto periodo = TPericxaDao(conexao_).Periodo(filial());
    // A branch without a cash period has no period the order falls in.
    if (!periodo)
        return false;
    // Both ends belong to the period: an order dated on its first or last day is accepted. An
    // unreadable date sorts below any valid start and gives false.
    const QDate pedido = formatoBR::lerData(texto(u"DataPedido"_s));
    const QDate ini = periodo->first;
    const QDate fim = periodo->second;
    if (ini > pedido)
        return false;
    return fim >= pedido;
}

// Chooses the date for the receivables. The order date is the default, a filled delivery date may
// replace it, and the billing date, tested last, overrides both when its parameter is "S".
QString TMotorLancamento::FDataReceber()
{
    QString data = texto(u"DataPedido"_s);
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    IFechamentoLanca* fechamento = Registro<IFechamentoLanca>::atual();
    if (paratlm->GetGerarrecdataentrega() == u"S"_s && fechamento) {
        QString e = fechamento->DataEntrega();
        // Removing slashes and blanks leaves nothing of an unfilled date mask, so the mask is not
        // mistaken for a date.
        e.remove(u'/').remove(u' ');
        if (!e.isEmpty())
            data = fechamento->DataEntrega();
    }
    if (paratlm->GetGerarrecdatafatura() == u"S"_s)
        data = dataMovimento();
    return data;
}

// Without a launch operation the answer is an empty text, which matches none of the codes tested
// in PGeraCxa.
QString TMotorLancamento::IntCxaOperacao() const
{
    const TCdoperc* oper = operacaoLanc();
    return oper ? oper->GetIntcxa() : QString();
}

// Posts the cash received as a credit movement. Respondido carries an answer obtained beforehand;
// without it the clerk may be asked here, with the save waiting for the reply.
void TMotorLancamento::PGeraCxa(double Valor, std::optional<bool> Respondido)
{
    // The customer's name is cut to 17 characters to keep the description short.
    const QString historico = u"Ref. Doc: "_s + texto(u"CodPedido"_s) + u" de "_s +
                              texto(u"MostraCliente"_s).left(17) + u"-"_s + texto(u"DataPedido"_s);
    const QString origem = kTipo + texto(u"CodPedido"_s);
    const TParaped* paraped = &this->paraped();
    const TCdoperc* oper = operacaoLanc();
    const QString intCxa = oper ? oper->GetIntcxa() : QString();
    // Code "2" posts without asking, "3" posts on a yes, and anything else leaves without a
    // movement. The number is drawn after this test, so a refusal uses none up.
    if (intCxa != u"2"_s &&
        !(intCxa == u"3"_s &&
          (Respondido ? *Respondido : TMessageUtil::Perguntar(u"Deseja gerar caixa para o valor pago em dinheiro?"_s))))
        return;
    // The sequence number is padded with zeros to twelve digits: 57 becomes "000000000057".
    const QString numOrd = QString::number(static_cast<qint64>(dados().Consultas().GeraNumOrd().toDouble()))
                               .rightJustified(12, u'0');
    TSQLQuery saldos(conexao_);
    // The balances query is opened first, because PGravaMovimen receives it and works with it.
    dados().Saldos().AbreSaldos(saldos);
    PGravaMovimen(filial(), dataMovimento(), paraped ? paraped->GetMerccontcx() : QString(), historico, numOrd,
                  u"C"_s, origem, u"S"_s, Valor, conexao_, saldos, filial(), u"N"_s, {});
}

// --- exchange ----------------------------------------------------------------------------------

void TMotorLancamento::PGravaTroca(bool TransacaoPropria)
{
    // The whole exchange sits in one function object, so the same steps can run in a transaction
    // of their own or inside the caller's.
    const auto trabalho = [&] {
        // Without the flag there is no exchange, and the run ends without writing anything.
        if (troca_.Flag == 1) {
            // Uses the number just saved, or the screen's when no save came before.
            const QString venda = codPedidoGravado_.isEmpty() ? texto(u"CodPedido"_s) : codPedidoGravado_;
            const auto cab = dados().Pedidos().FaturadoETroca(filial(), kTipo, venda);
            // The exchange follows the state stored in the sale's header, not faturando_, which
            // PGravaPedido has cleared by the end of its work.
            const bool faturado = cab && cab->first == u"S"_s;
            QString numero = cab ? cab->second.trimmed() : QString();
            const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
            const QString clienteTroca = troca_.CodCliente.trimmed().isEmpty() ? kSemCliente : troca_.CodCliente;
            // A sale saved before may already name its exchange order. If that header still exists
            // it is used again, so a repeated save does not create a second one.
            const bool existe = !numero.isEmpty() && dados().Pedidos().ExisteCabecalho(filial(), kTipo, numero);
            // The stock methods read order and customer from these members. They are pointed at
            // the exchange further down and put back afterwards, so the sale's values are kept
            // here.
            const QString salvoCodPedido = codPedidoGravado_, salvoCliente = clientePedido_;
            if (!existe) {
                // The exchange is an order of its own and takes its number from the same source as
                // the sales. The bare header is inserted here and filled in by the update below,
                // which serves new and reused headers alike.
                PedidoCBeforeInsert();
                numero = oito(novoCodPedido_);
                dados().Pedidos().InsereCabecalhoTroca(filial(), kTipo, numero, texto(u"CodCliente"_s));
            }
            TPedidocDaoImpl::TCabecalhoLancamento cabecalho;
            cabecalho.Datapedido = dataOuNula(dataMovimento());
            cabecalho.Codprazo = texto(u"CodPrazo"_s);
            cabecalho.Codvendedor = texto(u"CodVendedor"_s);
            cabecalho.Codoper = parafat->GetTpoptroca();
            cabecalho.Comissao = troca_.Comissao;
            // Links the exchange to the sale it pays for; the line below links it to the order the
            // goods came from.
            cabecalho.Codpedidovenda = venda;
            cabecalho.Codpedidooriginal = troca_.PedidoOrigem;
            cabecalho.Faturado = faturado ? u"S"_s : u"N"_s;
            cabecalho.Datafatura = faturado ? dataOuNula(dataMovimento()) : QVariant();
            cabecalho.Usuario = sessaoAtual::nomeUsuario();
            cabecalho.Hora = relogio::agora().toString(u"hh:mm"_s);
            cabecalho.Codempresa = filial();
            cabecalho.Tipopedido = kTipo;
            cabecalho.Codpedido = numero;
            dados().Pedidos().AtualizaPedidoTroca(cabecalho);
            if (integracaoLigada(true))
                PGravaMvIntegLinha(conexao_, u"PEDIDOC"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, numero},
                                    {u"CODCLIENTE"_s, texto(u"CodCliente"_s)}},
                                   u"I"_s);
            // Items of an earlier save are cleared first, since the loop below adds to rows it
            // finds and would count them twice.
            dados().Itens().ExcluiItens(filial(), kTipo, numero);
            // From here until the values are put back, movements are written under the exchange
            // order.
            codPedidoGravado_ = numero;
            clientePedido_ = texto(u"CodCliente"_s);
            double total = 0;
            const TCdoperc* oper = operacaoLanc();
            for (const TRegistroTroca::TItem& item : troca_.Itens) {
                // The grade is cut to four characters, and an empty one becomes "0000".
                const QString grade = item.Grade.left(4).isEmpty() ? u"0000"_s : item.Grade.left(4);
                TPedidoiDaoImpl::TItemLancamento trocado;
                trocado.Codempresa = filial();
                trocado.Codpedido = numero;
                trocado.Tipopedido = kTipo;
                trocado.Codprod = item.CodProd;
                trocado.Codgrade = grade;
                trocado.Codcliente = clienteTroca;
                trocado.Quantidade = item.Quantidade;
                trocado.Precounit = item.Preco;
                trocado.Codtribut = codTribut_;
                // Tries to add to an existing row of the same product and inserts one when no row
                // was changed. Two returned lines of one product therefore end up in a single
                // item.
                if (dados().Itens().SomaItemTroca(trocado) == 0)
                    dados().Itens().InsereItemTroca(trocado);
                if (integracaoLigada(true))
                    PGravaMvIntegLinha(conexao_, u"PEDIDOI"_s,
                                       {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, numero},
                                        {u"CODCLIENTE"_s, clienteTroca}, {u"CODPROD"_s, item.CodProd},
                                        {u"CODGRADE"_s, grade}},
                                       u"I"_s);
                // Built from the returned goods at their own prices; it becomes the amount written
                // to the sale.
                total += item.Quantidade * item.Preco;
                const auto p = FMontaSqlProduto(item.CodProd);
                if (faturado && oper && oper->GetAtualest() == u"S"_s && p && p->TipoProd != u"S"_s) {
                    // Products whose grade setting is below 1 or equal to 2 move their stock under
                    // "0000", whatever grade the item itself has.
                    const QString g = p->Grade < 1 || p->Grade == 2 ? u"0000"_s : grade;
                    // The argument true marks a return, which makes the movement type "09".
                    PGravaMvGeral(filial(), item.CodProd, g, item.Quantidade, item.Preco, 0, true,
                                  opcao_.isEmpty() ? u"I"_s : opcao_);
                }
            }
            // The local text numero hides the method of the same name, hence the explicit this.
            const double totalVenda = this->numero(texto(u"TotalPedido"_s));
            // Guards the division: a sale total that rounds to zero at six decimals leaves the
            // percentage as it was. Otherwise returned goods of 30 against a sale of 120 give 25.
            if (std::round(totalVenda * 1e6) != 0)
                troca_.Percentual = total * 100 / totalVenda;
            // The sale becomes the current order again before the steps that refer to it.
            codPedidoGravado_ = salvoCodPedido;
            clientePedido_ = salvoCliente;
            const int n =
                dados().Pedidos().AtualizaTrocaDaVenda(filial(), kTipo, venda, numero, total, troca_.Percentual);
            // No sale row updated is told to the clerk but does not undo the exchange.
            if (n == 0)
                TMessageUtil::MostrarAlerta(u"Atenção: Não foi possível localizar o pedido de venda.\rO valor do "
                                            "desconto da troca pode não ser gravado corretamente."_s);
            else if (integracaoLigada(true))
                PGravaMvIntegLinha(conexao_, u"PEDIDOC"_s,
                                   {{u"CODEMPRESA"_s, filial()}, {u"TIPOPEDIDO"_s, kTipo}, {u"CODPEDIDO"_s, venda},
                                    {u"CODCLIENTE"_s, texto(u"CodCliente"_s)}},
                                   u"A"_s);
            // Totals the exchange order, passing its number explicitly because the members hold
            // the sale's again.
            dados().Pedidos().TotalizaPedido(filial(), kTipo, numero, texto(u"CodCliente"_s));
        }
    };
    try {
        // With its own transaction the exchange stands or falls by itself; otherwise it joins the
        // one the caller has open.
        if (TransacaoPropria)
            conexao_->ExecutarEmTransacao([&] {
                trabalho();
                // Something inside ended the transaction: what was written
                // is not known to be whole.
                if (!conexao_->InTransaction())
                    throw Exception(u"Atenção: Foi detectada uma falha no controle de transação durante a gravação do "
                                    "PDV!"_s);
            });
        else
            trabalho();
    } catch (const std::exception& e) {
        const QString msg = u"Ocorreu um erro durante a gravação da troca:\r"_s + QString::fromUtf8(e.what()) +
                            u"\r"_s + u"Exclua o pedido e refaça-o."_s;
        // Inside the caller's transaction the error must go on, so that the caller does not commit
        // a half-written exchange. With its own transaction the message ends the matter here.
        if (!TransacaoPropria)
            throw Exception(msg);
        TMessageUtil::MostrarAlerta(msg);
    }
}
