// The loading side of TFormaPagamentoMovantaDAO: the payment forms a sale
// already stored, read into the composite before it is billed.
#include "access/sessao/sessao.h"
#include "core/datas/datas.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/fechamento/davpv_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/pdv/paramecf.h"
#include "params/faturamento/paranfe.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>

namespace {

// Runs a loading step; a failure is raised again as Prefixo + its text,
// keeping a database failure's codes.
template <class F>
void passo(const char* Prefixo, F Corpo)
{
    try {
        // A return inside Corpo leaves just that body, so a loader's early return ends its own
        // step and CarregarFormasPagamento goes on to the next one. An exception is what stops the
        // whole load.
        Corpo();
    } catch (const std::exception& e) {
        // The caught exception goes along with the new text because the database codes are taken
        // from it; raising a fresh exception with the text alone would lose them. What a step
        // raises itself, such as a broken rule of ValidarClienteAdministradora, gets the prefix
        // the same way.
        db::RelancarComMensagem(QString::fromUtf8(Prefixo) + MensagemDe(e), e);
    }
}

// Empties the list in place, from the last item to the first, so that no remaining item changes
// its index on the way. Count is read again on each round, so the loop ends because Remover
// shrinks the list.
template <class T>
void esvaziar(TListaDe<T>& Lista)
{
    while (Lista.Count() > 0)
        Lista.Remover(Lista.Count() - 1);
}

// Opens Texto with the condition's values bound to its parameters.
void abrir(TSQLQuery& Q, const QString& Texto, const TCondicaoSQL& Valores)
{
    // The text is appended to what the query already holds. A query used for a second statement
    // must therefore be closed and have its SQL cleared first, as the callers that fall back to
    // another table do.
    Q.SQL() << Texto;
    // Only the values of the condition are used here, not its text. That is why callers with a
    // fixed statement pass a condition with empty text and just the name and value pairs. Each
    // name listed must occur in Texto.
    for (const auto& [nome, valor] : Valores.Parametros)
        Q.ParamByName(nome).Value = valor;
    Q.Open();
}

// The id of the DAV is taken from the first order alone, so that order decides for the whole
// composite where the forms are read from. A blank id counts as none, and a composite without
// orders gives an empty id instead of reaching for item 0.
QString idDavpv(const TFormaPagamentoMovanta& Forma)
{
    return Forma.Pedidos().Count() > 0 ? Forma.Pedidos().GetItem(0)->GetIdDavpv().trimmed() : QString();
}

// This test chooses between the two sources in the loaders: the DAV's own payment rows when it
// holds, the billing tables of the orders when it does not.
bool vendaDav(const TFormaPagamentoMovanta& Forma)
{
    return !idDavpv(Forma).isEmpty();
}

// The key of the DAV's rows in the composite's branch. The text is a plain chain of AND terms
// without outer parentheses, so a caller may append another AND to it, as CarregarCarteiraDigital
// does; it must not go through comTermos, which expects a closing parenthesis at the end.
TCondicaoSQL doDav(const TFormaPagamentoMovanta& Forma)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"),
                        {{QStringLiteral("CODEMPRESA"), Forma.CodEmpresa},
                         {QStringLiteral("ID_DAVPV"), idDavpv(Forma)}});
}

// The order's own type and code, or those of the document it was imported
// from when it has one.
void tipoECodigo(const TPedidos& Pedido, QString& Tipo, QString& Codigo)
{
    // The blank test trims the imported code, but the value handed on is the stored one. Type and
    // code switch together, so a term never mixes the type of one document with the code of the
    // other; the branch stays the order's own.
    const bool importado = !Pedido.GetCodPedidoImportado().trimmed().isEmpty();
    Tipo = importado ? Pedido.GetTipoPedidoImportado() : Pedido.GetTipoPedido();
    Codigo = importado ? Pedido.GetCodPedidoImportado() : Pedido.GetCodPedido();
}

// A condition that holds for no row, widened by one term per order: the
// order's branch, type and code in the columns given (Prefixo names the
// table), and Extra inside each term. Values go in as parameters.
TCondicaoSQL filtroPedidos(const TFormaPagamentoMovanta& Forma, const QString& Prefixo = {},
                           const QString& Extra = {}, const QString& ColTipo = QStringLiteral("TIPOPEDIDO"),
                           const QString& ColCodigo = QStringLiteral("CODPEDIDO"))
{
    // The parenthesis opened here is closed after the loop. Two orders give "(1 = 2 OR (CODEMPRESA
    // = :PE0 AND TIPOPEDIDO = :PT0 AND CODPEDIDO = :PC0) OR (...))", and no orders give "(1 = 2)".
    // The outer pair keeps the OR terms together when a caller adds more conditions, and comTermos
    // relies on it being the last character.
    TCondicaoSQL c(QStringLiteral("(1 = 2"));
    for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
        QString tipo;
        QString codigo;
        tipoECodigo(*Forma.Pedidos().GetItem(i), tipo, codigo);
        const QString n = QString::number(i);
        // Prefixo is put before the three key columns but not inside Extra, so in a join the
        // caller must qualify the columns of Extra itself. A parameter named in Extra is repeated
        // in each term under the same name and has to be added once to Parametros by the caller.
        c.Texto += QStringLiteral(" OR (%1CODEMPRESA = :PE%2 AND %1%3 = :PT%2 AND %1%4 = :PC%2%5)")
                       .arg(Prefixo, n, ColTipo, ColCodigo, Extra.isEmpty() ? QString() : QStringLiteral(" AND ") + Extra);
        // The order's index makes the names unique: order 0 binds PE0, PT0 and PC0, order 1 binds
        // PE1, PT1 and PC1. The branch is the one of the order, which may differ from the
        // composite's.
        c.Parametros.append({QStringLiteral("PE") + n, Forma.Pedidos().GetItem(i)->GetCodEmpresa()});
        c.Parametros.append({QStringLiteral("PT") + n, tipo});
        c.Parametros.append({QStringLiteral("PC") + n, codigo});
    }
    c.Texto += QLatin1Char(')');
    return c;
}

// The same over the origin document the order's rows were written under:
// type + code, or type + code + the invoice's series; the imported document
// when there is one. TodasFiliais also takes rows of every branch ("ZZ")
// whose origin branch is none or the order's.
TCondicaoSQL filtroDocOrigem(const TFormaPagamentoMovanta& Forma, bool TodasFiliais = false)
{
    TCondicaoSQL c(QStringLiteral("(1 = 2"));
    for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
        const TPedidos& p = *Forma.Pedidos().GetItem(i);
        // An order without a code has no origin document and adds no term. When this leaves the
        // filter without parameters, the cheque and bank loaders take it as nothing to read. The
        // index still counts the skipped order, so the names of the others do not clash.
        if (p.GetCodPedido().isEmpty())
            continue;
        const QString n = QString::number(i);
        const bool importado = !p.GetCodPedidoImportado().trimmed().isEmpty();
        // In the form for every branch the parameter DE of the order occurs twice in the text,
        // once for the row's branch and once for its origin branch, yet it is listed once among
        // the values.
        const QString empresa = TodasFiliais ? QStringLiteral("(CODEMPRESA = :DE%1 OR (CODEMPRESA = 'ZZ' AND "
                                                              "(CODEMPRESAORIGEM IS NULL OR CODEMPRESAORIGEM = :DE%1)))")
                                                   .arg(n)
                                             : QStringLiteral("CODEMPRESA = :DE%1").arg(n);
        c.Texto += QStringLiteral(" OR (%1 AND NUMDOCORIG IN (:DA%2, :DB%2))").arg(empresa, n);
        c.Parametros.append({QStringLiteral("DE") + n, p.GetCodEmpresa()});
        // An order of type "55", code "00000123" and series "1" is looked for as "5500000123" and
        // as "55000001231", since its rows may have been written under either form.
        const QString doc = importado ? p.GetTipoPedidoImportado() + p.GetCodPedidoImportado()
                                      : p.GetTipoPedido() + p.GetCodPedido();
        c.Parametros.append({QStringLiteral("DA") + n, doc});
        // For an imported document both parameters carry the same value: the series belongs to the
        // composite's invoice, not to the imported document. The second one is still bound because
        // the IN list names it for each order.
        c.Parametros.append({QStringLiteral("DB") + n, importado ? doc : doc + Forma.Serie});
    }
    c.Texto += QLatin1Char(')');
    return c;
}

// Filtro (a condition "(1 = 2 ...)") widened by further terms.
TCondicaoSQL comTermos(TCondicaoSQL Filtro, const TCondicaoSQL& Termos)
{
    // The closing parenthesis is cut off, the terms go inside, and it is put back: "(1 = 2)" with
    // " OR (A)" becomes "(1 = 2 OR (A))". Appended outside, an OR would escape the group. Empty
    // terms leave the filter as it was. Filtro is a copy, so the caller's condition does not
    // change.
    Filtro.Texto.chop(1);
    Filtro.Texto += Termos.Texto + QLatin1Char(')');
    // Both sets of values end up in one statement, so the builders use different name prefixes:
    // PE, PT and PC for orders, DE, DA and DB for origin documents, and OX, OP, OD, OZ and CU for
    // the further terms. A new builder needs a prefix of its own.
    Filtro.Parametros += Termos.Parametros;
    return Filtro;
}

// A condition that holds for no row widened by the terms alone.
TCondicaoSQL soTermos(const TCondicaoSQL& Termos)
{
    // Without terms the result is "(1 = 2)" with no parameters, which callers can recognise by the
    // empty parameter list and skip the query.
    return comTermos(TCondicaoSQL(QStringLiteral("(1 = 2)")), Termos);
}

// A term on the branch, type and code columns given, with Extra inside it;
// Chave makes its parameter names unique in the statement.
void adicionarTermo(TCondicaoSQL& Termos, const QString& Chave, const QString& CodEmpresa, const QString& ColTipo,
                    const QString& Tipo, const QString& ColCodigo, const QString& Codigo, const QString& Extra)
{
    // The letter after the key tells the three parameters of a term apart: key "OD0" gives :OD0E
    // for the branch, :OD0T for the type and :OD0C for the code. The leading OR means the result
    // cannot stand as a condition alone; it goes through comTermos or soTermos.
    Termos.Texto += QStringLiteral(" OR (CODEMPRESA = :%1E AND %2 = :%1T AND %3 = :%1C%4)")
                        .arg(Chave, ColTipo, ColCodigo, Extra.isEmpty() ? QString() : QStringLiteral(" AND ") + Extra);
    Termos.Parametros.append({Chave + QLatin1Char('E'), CodEmpresa});
    Termos.Parametros.append({Chave + QLatin1Char('T'), Tipo});
    Termos.Parametros.append({Chave + QLatin1Char('C'), Codigo});
}

bool temPedidos(const TFormaPagamentoMovanta& Forma)
{
    return Forma.Pedidos().Count() > 0;
}

// Type "VP" marks the invoice of several orders. For it the loaders of covenants and receivables
// look into the tables keyed by the invoice when the tables keyed by order answer nothing.
bool ehVariosPedidos(const TFormaPagamentoMovanta& Forma)
{
    return Forma.TipoPedido == QLatin1String("VP");
}

TCondicaoSQL daNotaVariosPedidos(const TFormaPagamentoMovanta& Forma)
{
    // The column names carry no table prefix. The statements with joins therefore write their own
    // qualified condition and take just the values from here, which works because the parameter
    // names are the same.
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMERONFE = :NUMERONFE AND SERIENFE = :SERIENFE"),
                        {{QStringLiteral("CODEMPRESA"), Forma.CodEmpresa},
                         {QStringLiteral("NUMERONFE"), Forma.NumeroNF},
                         {QStringLiteral("SERIENFE"), Forma.Serie}});
}

// The card modality of a register's card model; any other model keeps the
// modality of the previous card.
quint8 modalidadeDoModelo(int Modelo, quint8 Anterior)
{
    // The caller passes -1 for a card without an administrator, which resets the modality to 0. A
    // model outside the list repeats the last result: models 2, 9 and -1 in a row give 3, 3 and 0.
    switch (Modelo) {
    case -1:
        return 0;
    case 0:
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 6;
    default:
        return Anterior;
    }
}

// The credit an order closed without a DAV used: the use rows of the
// customer written off by its orders, less the change the closing turned
// into credit when the sale had no cash.
void carregarCreditoUsado(TFormaPagamentoMovantaDAO& Dao, TCustomConnection* Conexao, TFormaPagamentoMovanta& Forma)
{
    // Without the parameters the setting stays empty, and as the test further down looks for "N",
    // an empty setting counts as change being turned into credit.
    const std::shared_ptr<const TParamecf> paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    const QString gerarTrocoCredito = paramecf ? paramecf->GetGerartrococredito() : QString();
    double troco = 0;
    {
        // The sum has no GROUP BY, so the query answers one row even when no closing matches, and
        // the field is read without testing Eof. The block closes this query before the uses of
        // credit are read.
        const TCondicaoSQL filtro = filtroPedidos(Forma);
        TSQLQuery q(Conexao);
        abrir(q, ComCondicao(QStringLiteral("SELECT SUM(VLRTROCO) AS TROCO FROM ENCEFAT"), filtro), filtro);
        troco = q.FieldByName(QStringLiteral("TROCO")).AsFloat();
    }
    // The change of a sale with cheques is not taken off the credit. This needs the cheques to be
    // in the composite already, so CarregarCheque has to run before CarregarCredito.
    if (Forma.Cheques().Count() > 0)
        troco = 0;
    // The customer's uses of credit written off by the orders (or by their
    // service orders); else by the documents their coupons came from; else
    // the exchange discount those documents took.
    const QString tipoBaixa = QStringLiteral("TIPODOCUMENTOBAIXA");
    const QString documentoBaixa = QStringLiteral("DOCUMENTOBAIXA");
    const QString doCliente = QStringLiteral("CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'M'");
    TSQLQuery q(Conexao);
    // A filter without terms reads nothing: the query keeps its empty answer.
    auto usos = [&](TCondicaoSQL Filtro) {
        if (Filtro.Parametros.isEmpty())
            return;
        // The customer is added after the test for an empty filter. Added before it, the list
        // would never be empty and a filter without terms would be run for nothing. The name
        // matches the :CODCLIENTE inside doCliente, which occurs in each term.
        Filtro.Parametros.append({QStringLiteral("CODCLIENTE"), Forma.CodCliente});
        q.Close();
        q.SQL().clear();
        abrir(q,
              ComCondicao(QStringLiteral("SELECT TIPODOCUMENTOBAIXA, SUM(VALORMOVIMENTO) AS VALORMOVIMENTO FROM "
                                         "CREDITOS"),
                          Filtro) +
                  QStringLiteral("\nGROUP BY TIPODOCUMENTOBAIXA"),
              Filtro);
    };
    // The first attempt joins the orders and their service orders in one filter, both on the
    // columns that name the document that wrote the credit off. The customer and the record type
    // 'M' sit inside each term, so they hold for the service orders' terms as well.
    usos(comTermos(filtroPedidos(Forma, {}, doCliente, tipoBaixa, documentoBaixa),
                   Dao.MontarFiltroOSDocOrigem(Forma, tipoBaixa, documentoBaixa, doCliente)));
    // Each fallback runs only while nothing was found, so a use found for the orders themselves is
    // not added to one found for the coupons' documents.
    if (q.Eof())
        usos(soTermos(Dao.MontarFiltroCupomImportado(Forma, tipoBaixa, documentoBaixa, doCliente)));
    // The filter is left empty when a use of credit was found, which skips the exchange discount
    // below. It is built on the default order columns because that query reads the order header,
    // not the credits.
    const TCondicaoSQL trocas = q.Eof() ? soTermos(Dao.MontarFiltroCupomImportado(Forma)) : TCondicaoSQL();
    if (!trocas.Parametros.isEmpty()) {
        q.Close();
        q.SQL().clear();
        // The discount counts up to the order's total: a discount of 150 on a total of 100 gives
        // 100, one of 40 gives 40, and a null one gives 0. The constant '00' fills the column the
        // credit query has, so the test for "OS" at the end can read either answer.
        abrir(q,
              ComCondicao(QStringLiteral("SELECT '00' AS TIPODOCUMENTOBAIXA, IIF(COALESCE(DESCONTOTROCA, 0) > "
                                         "TOTALPEDIDO, TOTALPEDIDO, COALESCE(DESCONTOTROCA, 0)) AS VALORMOVIMENTO "
                                         "FROM PEDIDOC"),
                          trocas),
              trocas);
    }
    Forma.ValorCredito = q.Eof() ? 0 : q.FieldByName(QStringLiteral("VALORMOVIMENTO")).AsFloat();
    // A credit of 100 with a change of 20 leaves 80 as the credit used, provided the sale had no
    // cash. With cash in the sale the credit stays whole. ValorDinheiro must be loaded by now,
    // which CarregarReceber did for orders without a DAV.
    if (troco > 0 && gerarTrocoCredito != QLatin1String("N") && Forma.ValorDinheiro == 0 && Forma.ValorCredito > 0)
        Forma.ValorCredito -= troco;
    // The mark is set when the credit was written off by a service order and is left as it stood
    // in the other cases.
    if (!q.Eof() && q.FieldByName(QStringLiteral("TIPODOCUMENTOBAIXA")).AsString() == QLatin1String("OS"))
        Forma.TipoDocumentoBaixa = QStringLiteral("OS");
}

// A date column as a date; none for a null or zero date.
QDate dataDoCampo(TSQLQuery& Q, const QString& Coluna)
{
    // Callers test isValid() on the result to know whether the column is filled, so both kinds of
    // empty date have to come out as an invalid one; otherwise an unused installment column would
    // count as a due date.
    const QDateTime d = Q.FieldByName(Coluna).AsDateTime();
    return !d.isValid() || datas::ehDataZero(d) ? QDate() : d.date();
}

// A quote not yet turned into an order: its covenant, else its total and
// up to six installments, their due dates moved by the days passed since
// the quote was last changed when the screen asks for it. False when the
// quote has no such header.
bool carregarOrcamento(TCustomConnection* Conexao, TFormaPagamentoMovanta& Forma)
{
    // The condition has no text because both statements below write their own; it just carries the
    // key they share.
    const TCondicaoSQL chave({}, {{QStringLiteral("CODEMPRESA"), Forma.CodEmpresa},
                                  {QStringLiteral("CODORC"), Forma.CodOrc}});
    // The installment columns are numbered with two digits, so the loop adds VENCPARC01, VLRPARC01
    // and so on up to 06. The reading loop further down builds the same names and must keep the
    // same range.
    QString colunas = QStringLiteral("TOTALORCAMENTO, DATAORCAMENTO, DATAALTERACAO");
    for (int n = 1; n <= 6; ++n)
        colunas += QStringLiteral(", VENCPARC%1, VLRPARC%1").arg(n, 2, 10, QLatin1Char('0'));
    TSQLQuery q(Conexao);
    abrir(q,
          QStringLiteral("SELECT %1 FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC AND "
                         "COALESCE(TRIM(CODPEDIDOEXP), '') = ''")
              .arg(colunas),
          chave);
    // No row means the quote does not exist or already has an order in CODPEDIDOEXP. The false
    // answer lets CarregarReceber go on with what the orders themselves say.
    if (q.Eof())
        return false;
    TSQLQuery c(Conexao);
    abrir(c, QStringLiteral("SELECT FIRST 1 CODCONVENIO, VALOR FROM ORCCONVENIO WHERE CODEMPRESA = :CODEMPRESA AND "
                            "CODORC = :CODORC"),
          chave);
    // A covenant settles the quote alone: the payment condition is not touched and the
    // installments are not read, yet the answer is true, so the caller stops there too.
    if (!c.Eof()) {
        auto f = std::make_unique<TFormaConvenio>();
        f->SetCodConvenio(c.FieldByName(QStringLiteral("CODCONVENIO")).AsString());
        f->SetValor(c.FieldByName(QStringLiteral("VALOR")).AsFloat());
        Forma.Convenios().Adicionar(f.release());
        return true;
    }
    TCondicaoPagamento& condicao = Forma.GetCondicao();
    condicao.SetValorTotal(q.FieldByName(QStringLiteral("TOTALORCAMENTO")).AsFloat());
    // The shift stays 0 unless the screen asks for the update. A quote last changed on 10 March
    // and loaded with a movement date of 15 March gives 5, which moves a due date of 20 March to
    // 25 March. The date of the quote itself is used when it has no change date.
    qint64 deslocamento = 0;
    if (Forma.AtualizarVencimentosOrcamento) {
        QDate base = dataDoCampo(q, QStringLiteral("DATAALTERACAO"));
        if (!base.isValid())
            base = dataDoCampo(q, QStringLiteral("DATAORCAMENTO"));
        // A quote without dates keeps its due dates.
        if (base.isValid())
            deslocamento = base.daysTo(TSessao::getInstancia()->RetornaDataMovimento().date());
    }
    auto parcelas = std::make_unique<TColParcelas>();
    for (int n = 1; n <= 6; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const QDate vencimento = dataDoCampo(q, QStringLiteral("VENCPARC") + nn);
        // A column without a due date is passed over, not taken as the end, so an installment
        // after a gap is still read.
        if (!vencimento.isValid())
            continue;
        parcelas->Adicionar(new TParcelas({}, 0, q.FieldByName(QStringLiteral("VLRPARC") + nn).AsFloat(),
                                          vencimento.addDays(deslocamento), {}));
    }
    // The total read above is taken back when there are no installments, so a quote without due
    // dates leaves nothing to receive.
    if (parcelas->Count() == 0)
        condicao.SetValorTotal(0);
    condicao.SetParcelas(std::move(parcelas));
    return true;
}

}  // namespace

void TFormaPagamentoMovantaDAO::ValidarClienteAdministradora(const TCliente* Cliente)
{
    // The null test comes first because the other rules read the customer. The rules run from the
    // missing customer to the number equal to the branch's, and the user sees just the first one
    // broken.
    if (!Cliente)
        throw Exception(QStringLiteral("A administradora de cartão utilizada, deve estar associada a um cliente."));
    if (Cliente->GetPessoa_fj() != QLatin1String("J"))
        throw Exception(QStringLiteral("O cliente associado a administradora de cartão deve ser pessoa jurídica.\r\n\r\n"
                                       "Para realizar a alteração acesse:\r\nCadastro de cliente > Tipo Pessoa = \"J\"."));
    if (Cliente->GetCgccpf().trimmed().isEmpty())
        throw Exception(QStringLiteral("O cliente associado a administradora de cartão deve possuir um CNPJ válido."));
    if (Cliente->GetCgccpf() == TSessao::getInstancia()->RetornaFilial()->GetCgc())
        throw Exception(QStringLiteral(
            "O cliente associado a administradora de cartão deve possuir um CNPJ diferente do CNPJ da filial."));
}

void TFormaPagamentoMovantaDAO::validarAdministradoraNfe4(const QString& CodCliente)
{
    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    const std::shared_ptr<const TParanfe> paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    // The rule applies to layout "4.00" alone. Without parameters for the branch, or with another
    // layout, the cards and covenants load without any check of their customer.
    if (!paranfe || paranfe->GetVersaolayout() != QLatin1String("4.00"))
        return;
    // A blank code is not looked up: it gives a null customer, which the validation refuses as a
    // register without a customer. As this runs inside a loading step, one such card or covenant
    // ends the load.
    const std::unique_ptr<TCliente> cliente =
        CodCliente.trimmed().isEmpty() ? nullptr : TClienteDao(conexao_).RetornaCliente(CodCliente);
    ValidarClienteAdministradora(cliente.get());
}

QString TFormaPagamentoMovantaDAO::RetornaCodFormaVinculo(const QString& Descricao)
{
    // The first six characters are compared in upper case, so "Cheque 30 dias" gives "CHEQUE" and
    // "02", while "Boleto" gives "03". A description that has the word further on does not match.
    const QString inicio = Descricao.left(6).toUpper();
    if (inicio == QLatin1String("CARNET"))
        return QStringLiteral("01");
    if (inicio == QLatin1String("CHEQUE"))
        return QStringLiteral("02");
    return QStringLiteral("03");
}

QString TFormaPagamentoMovantaDAO::RetornaCodPrazoCartao(const QString& Codigo)
{
    const std::unique_ptr<TCartcon> c = TCartconDao(conexao_).RetornarCartcon(Codigo);
    return c ? c->GetCodprazo() : QString();
}

QString TFormaPagamentoMovantaDAO::RetornaDoctoAutorizacao(const QString& CodEmpresa, const QString& NumDocOrig,
                                                           const QString& CodCliente, const QString& CodAutorizacao,
                                                           const QString& CodVinculo)
{
    TSQLQuery q(conexao_);
    abrir(q,
          QStringLiteral("SELECT FIRST 1 DOCTOAUTORIZACAO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                         "NUMDOCORIG = :NUMDOCORIG AND CODCLIENTE = :CODCLIENTE AND CODAUTORIZACAO = :CODAUTORIZACAO "
                         "AND CODVINCULO = :CODVINCULO"),
          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("NUMDOCORIG"), NumDocOrig},
                            {QStringLiteral("CODCLIENTE"), CodCliente},
                            {QStringLiteral("CODAUTORIZACAO"), CodAutorizacao},
                            {QStringLiteral("CODVINCULO"), CodVinculo}}));
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("DOCTOAUTORIZACAO")).AsString();
}

void TFormaPagamentoMovantaDAO::RetornaOrdemServico(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, const QString& CodCliente,
                                                    QString& IdOrdemServico, QString& CodPrazo)
{
    TSQLQuery q(conexao_);
    // The order's code is matched on the closing, while its type, the customer and the branch are
    // matched on the service order's header. All four must agree, so an order of another customer
    // finds nothing.
    abrir(q,
          QStringLiteral("SELECT FIRST 1 C.IDOS_OSCABECALHO, C.CODPRAZO FROM OS_OSCABECALHO C JOIN OS_OSENCERRAMENTO E "
                         "ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO WHERE C.TIPOPEDIDO = :TIPOPEDIDO AND "
                         "C.CODCLIENTE = :CODCLIENTE AND C.CODEMPRESA = :CODEMPRESA AND E.CODPEDIDO = :CODPEDIDO"),
          TCondicaoSQL({}, {{QStringLiteral("TIPOPEDIDO"), TipoPedido},
                            {QStringLiteral("CODCLIENTE"), CodCliente},
                            {QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("CODPEDIDO"), CodPedido}}));
    // Both results are written on every call, also when nothing is found. Callers that loop over
    // the orders with one variable for the term therefore end with the answer for the last order.
    IdOrdemServico = q.Eof() ? QString() : q.FieldByName(QStringLiteral("IDOS_OSCABECALHO")).AsString();
    CodPrazo = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CODPRAZO")).AsString();
}

QString TFormaPagamentoMovantaDAO::RetornaTipoDoctoVendaPrazo()
{
    TSQLQuery q(conexao_);
    abrir(q, QStringLiteral("SELECT TIPODOCTOVENDAPRAZO FROM OS_PROPRIEDADE WHERE CODEMPRESA = :CODEMPRESA"),
          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), ValoresLogin().FilialLogada}}));
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TIPODOCTOVENDAPRAZO")).AsString();
}

TCondicaoSQL TFormaPagamentoMovantaDAO::MontarFiltroOrdemServico(const TFormaPagamentoMovanta& Forma, QString& Prazo)
{
    // The filters are built once and kept, as each order costs a query. When they are kept, Prazo
    // is not touched, so the caller's variable receives the service order's term only on the call
    // that rebuilds. ExisteOS is set here but not cleared; CarregarFormasPagamento does that.
    if (RecalcularOS) {
        RecalcularOS = false;
        FiltroOSCaixa = {};
        FiltroOSPedido = {};
        for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
            const TPedidos& p = *Forma.Pedidos().GetItem(i);
            QString id;
            RetornaOrdemServico(p.GetCodEmpresa(), p.GetTipoPedido(), p.GetCodPedido(), Forma.CodCliente, id, Prazo);
            // An order without a service order adds no term, but the lookup above has already
            // emptied Prazo for it.
            if (id.isEmpty())
                continue;
            ExisteOS = true;
            const QString n = QString::number(i);
            // The same padded id serves both filters: service order 123 gives "OS00000123" as the
            // origin document of cash and receivable rows, and type "OS" with code "00000123" for
            // the rows keyed by order.
            const QString os = FStrZero(id, 8);
            FiltroOSCaixa.Texto += QStringLiteral(" OR (CODEMPRESA = :OXE%1 AND NUMDOCORIG = :OXD%1)").arg(n);
            FiltroOSCaixa.Parametros.append({QStringLiteral("OXE") + n, p.GetCodEmpresa()});
            FiltroOSCaixa.Parametros.append({QStringLiteral("OXD") + n, QStringLiteral("OS") + os});
            adicionarTermo(FiltroOSPedido, QStringLiteral("OP") + n, p.GetCodEmpresa(), QStringLiteral("TIPOPEDIDO"),
                           QStringLiteral("OS"), QStringLiteral("CODPEDIDO"), os, {});
        }
    }
    return FiltroOSCaixa;
}

TCondicaoSQL TFormaPagamentoMovantaDAO::MontarFiltroOSDocOrigem(const TFormaPagamentoMovanta& Forma,
                                                                const QString& ColTipo, const QString& ColCodigo,
                                                                const QString& Extra)
{
    // Unlike the filters of MontarFiltroOrdemServico, this one is built anew on each call, because
    // the columns and Extra change with the caller. It also searches by the imported document,
    // where the other uses the order's own type and code.
    TCondicaoSQL termos;
    for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
        const TPedidos& p = *Forma.Pedidos().GetItem(i);
        QString tipo;
        QString codigo;
        tipoECodigo(p, tipo, codigo);
        QString id;
        RetornaOrdemServico(p.GetCodEmpresa(), tipo, codigo, Forma.CodCliente, id, PrazoOS);
        if (id.isEmpty())
            continue;
        adicionarTermo(termos, QStringLiteral("OD") + QString::number(i), p.GetCodEmpresa(), ColTipo,
                       QStringLiteral("OS"), ColCodigo, FStrZero(id, 8), Extra);
    }
    return termos;
}

TCondicaoSQL TFormaPagamentoMovantaDAO::MontarFiltroOSPrazo(const TFormaPagamentoMovanta& Forma)
{
    TCondicaoSQL termos;
    // The type is looked up once, before the loop, and not at all when there are no orders to use
    // it.
    const QString tipo = Forma.Pedidos().Count() > 0 ? RetornaTipoDoctoVendaPrazo() : QString();
    for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
        const TPedidos& p = *Forma.Pedidos().GetItem(i);
        // A term is added for each order, whether or not it came from a service order;
        // CarregarReceber uses this filter once ExisteOS is set. The code is the order's own, not
        // that of an imported document.
        adicionarTermo(termos, QStringLiteral("OZ") + QString::number(i), p.GetCodEmpresa(),
                       QStringLiteral("TIPOPEDIDO"), tipo, QStringLiteral("CODPEDIDO"), p.GetCodPedido(), {});
    }
    return termos;
}

TCondicaoSQL TFormaPagamentoMovantaDAO::MontarFiltroCupomImportado(const TFormaPagamentoMovanta& Forma,
                                                                   const QString& ColTipo, const QString& ColCodigo,
                                                                   const QString& Extra)
{
    TCondicaoSQL termos;
    for (int i = 0; i < Forma.Pedidos().Count(); ++i) {
        const TPedidos& p = *Forma.Pedidos().GetItem(i);
        // In an invoice of several orders the orders themselves are the coupons. In other sales
        // the coupon is the document the order was imported from, so the imported type and code
        // are tested.
        const bool propria = ehVariosPedidos(Forma);
        const QString tipo = propria ? p.GetTipoPedido() : p.GetTipoPedidoImportado();
        const QString codigo = propria ? p.GetCodPedido() : p.GetCodPedidoImportado();
        if (tipo != QLatin1String("56") || codigo.trimmed().isEmpty())
            continue;
        TSQLQuery q(conexao_);
        // The coupon's header leads one document further back. An order imported from coupon "56"
        // that was itself imported from a "55" gives a term on the "55" document and its branch.
        abrir(q,
              QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                             "CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO"),
              TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Forma.CodEmpresa},
                                {QStringLiteral("CODPEDIDO"), codigo},
                                {QStringLiteral("TIPOPEDIDO"), tipo}}));
        // Ending the list keeps the terms already gathered from the earlier orders; the coupons
        // after this one are not looked up.
        if (q.Eof())
            break;
        adicionarTermo(termos, QStringLiteral("CU") + QString::number(i),
                       q.FieldByName(QStringLiteral("CODEMPRESAIMPORTADO")).AsString(), ColTipo,
                       q.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString(), ColCodigo,
                       q.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString(), Extra);
    }
    return termos;
}

double TFormaPagamentoMovantaDAO::retornaTroco(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, double& Soma, const QString& CodCliente,
                                               bool Cheques)
{
    TSQLQuery q(conexao_);
    abrir(q,
          QStringLiteral("SELECT VLRDINHEIRO, VLRTROCO, VLRCHEQUE, VLRCHPREDATADO, VLRBANCO FROM ENCEFAT WHERE "
                         "CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                            {QStringLiteral("CODPEDIDO"), CodPedido}}));
    // Cash in the closing means the change came out of it, so it is not charged to the cheques or
    // deposits. Soma does not grow in this case.
    if (q.FieldByName(QStringLiteral("VLRDINHEIRO")).AsFloat() > 0)
        return 0;
    const double troco = q.FieldByName(QStringLiteral("VLRTROCO")).AsFloat();
    // Soma is the caller's running total over its rows and grows even when the order turns out to
    // have no change. An order closed with 120 in cheques and 20 of change adds 120 to Soma and
    // gives 20.
    Soma += Cheques ? q.FieldByName(QStringLiteral("VLRCHEQUE")).AsFloat()
                          + q.FieldByName(QStringLiteral("VLRCHPREDATADO")).AsFloat()
                    : q.FieldByName(QStringLiteral("VLRBANCO")).AsFloat();
    if (troco != 0)
        return troco;
    // Without change on the closing, the excess may have been kept as a credit of the customer.
    // The credit row of type 'C' that the order created gives that amount, and no such row gives
    // 0.
    TSQLQuery c(conexao_);
    abrir(c,
          QStringLiteral("SELECT FIRST 1 VALORMOVIMENTO FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA AND "
                         "TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE AND "
                         "TIPOREGISTRO = 'C'"),
          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPODOCUMENTO"), TipoPedido},
                            {QStringLiteral("DOCUMENTO"), CodPedido},
                            {QStringLiteral("CODCLIENTE"), CodCliente}}));
    return c.Eof() ? 0 : c.FieldByName(QStringLiteral("VALORMOVIMENTO")).AsFloat();
}

void TFormaPagamentoMovantaDAO::CarregarFormasPagamento(TFormaPagamentoMovanta& Forma, bool ApenasCreditos)
{
    // The forms are emptied before anything is read because the loaders add to the lists; loading
    // twice without this would double the cards, cheques and deposits.
    LimparFormasPagamento(Forma);
    // The service orders are looked up again for the sale being loaded.
    RecalcularOS = true;
    // The service-order term and mark of a previous sale would otherwise be taken for this one,
    // since CarregarReceber starts from PrazoOS and tests ExisteOS.
    PrazoOS.clear();
    ExisteOS = false;
    // The order of the steps matters. CarregarCredito reads the cash and the cheques, and
    // CarregarTroco lowers the cash and sets the change that CarregarCheque zeroes for a DAV, so
    // both have to come after the steps that fill those values.
    CarregarDinheiro(Forma);
    CarregarTef(Forma);
    CarregarConvenio(Forma);
    CarregarReceber(Forma);
    CarregarCheque(Forma);
    CarregarBanco(Forma, ApenasCreditos);
    CarregarFinanciamento(Forma);
    CarregarCredito(Forma);
    CarregarTroco(Forma);
    CarregarCarteiraDigital(Forma);
}

void TFormaPagamentoMovantaDAO::LimparFormasPagamento(TFormaPagamentoMovanta& Forma)
{
    Forma.ValorCredito = 0;
    Forma.ValorDinheiro = 0;
    esvaziar(Forma.Bancos());
    // Cards and covenants share this list: CarregarTef and CarregarConvenio both add to it, so it
    // is emptied here once and not by either of them.
    esvaziar(Forma.Convenios());
    esvaziar(Forma.Cheques());
    TCondicaoPagamento& condicao = Forma.GetCondicao();
    condicao.SetCodPrazo({});
    condicao.SetValorTotal(0);
    condicao.SetParcelas(nullptr);
    esvaziar(Forma.CarteiraDigital());
    TFormaFinanciamento& f = Forma.Financiamento();
    f.SetCodFinanceira({});
    f.SetCoeficiente({});
    f.SetValorFinanciado(0);
    f.SetTac(0);
    f.SetTacLoja(0);
    // The list of picked credits is not emptied here; CarregarCredito does it before filling it.
    Forma.UsarCredito = false;
}

void TFormaPagamentoMovantaDAO::CarregarDinheiro(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento dinheiro.\rMotivo: ", [&] {
        // For an order without a DAV the cash comes from the closing row, where CarregarReceber
        // works it out net of the change.
        if (!vendaDav(Forma))
            return;
        if (auto d = TDavpv_dinheiroDaoImpl(conexao_).Retornar(Forma.CodEmpresa, idDavpv(Forma)))
            Forma.ValorDinheiro = d->GetValor();
    });
}

void TFormaPagamentoMovantaDAO::CarregarTef(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento TEF.\rMotivo: ", [&] {
        if (!vendaDav(Forma))
            return;
        const auto cartoes = TDavpv_cartaoDaoImpl(conexao_).RetornarLista(doDav(Forma));
        if (!cartoes)
            return;
        // The modality lives outside the loop because a card model that is not in the table takes
        // over the one of the card before it.
        quint8 modalidade = 0;
        const QString descricao = TTipoFormaPagamentoUtil::RetornaDescricaoTipoPagamento(TTipoFormaPagamento::CartaoTef);
        for (const TDavpv_cartao* c : cartoes->Itens()) {
            const std::shared_ptr<TCartcon>& adm = c->GetAdministradora();
            // The check comes before the card is added, so a refused administrator leaves its card
            // out of the composite. A card without an administrator is checked with a blank
            // customer code.
            validarAdministradoraNfe4(adm ? adm->GetCodcliente() : QString());
            modalidade = modalidadeDoModelo(adm ? adm->GetModeloCartao() : -1, modalidade);
            Forma.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(c->GetCodadm(), {}, descricao,
                                                                         adm ? adm->GetCodprazo() : QString(), {}, {},
                                                                         c->Total(), false, 3, modalidade)
                                            .release());
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarConvenio(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao preencher convênio.\rMotivo: ", [&] {
        if (vendaDav(Forma)) {
            const auto convenios = TDavpv_convenioDaoImpl(conexao_).RetornarLista(doDav(Forma));
            if (!convenios)
                return;
            for (const TDavpv_convenio* c : convenios->Itens()) {
                // A row without a covenant code is skipped before the check of its customer, which
                // could otherwise refuse it.
                if (c->GetCodconvenio().isEmpty())
                    continue;
                const std::shared_ptr<TCartcon>& conv = c->GetConvenio();
                validarAdministradoraNfe4(conv ? conv->GetCodcliente() : QString());
                Forma.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(
                                                c->GetCodconvenio(), c->GetMatricula(), c->GetConveniado(),
                                                conv ? conv->GetCodprazo() : QString(), {}, {}, c->GetValor(), true, 2, 0)
                                                .release());
            }
            return;
        }
        // The lookups by invoice below do not depend on the orders, so without this test a
        // composite with no orders could still read a covenant.
        if (!temPedidos(Forma))
            return;
        // What the billing of the orders wrote per covenant, or of the
        // invoice of several orders.
        const bool variosPedidos = ehVariosPedidos(Forma);
        // Counts the rows found in the covenant tables. It decides afterwards whether the covenant
        // on the closing row is read, which would repeat a payment already loaded if both were
        // taken.
        int lidas = 0;
        {
            TSQLQuery q(conexao_);
            abrir(q,
                  ComCondicao(QStringLiteral("SELECT C.CODEMPRESA, C.TIPOPEDIDO, C.CODPEDIDO, C.CONVENIO, C.MATRICULA, "
                                             "C.CONVENIADO, C.VALOR, C.CODAUTORIZACAO, K.CODCLIENTE FROM CONVENCEFAT C "
                                             "LEFT JOIN CARTCON K ON K.CODIGO = C.CONVENIO"),
                              filtroPedidos(Forma, QStringLiteral("C."))),
                  filtroPedidos(Forma, QStringLiteral("C.")));
            bool daNota = false;
            if (q.Eof() && variosPedidos) {
                q.Close();
                q.SQL().clear();
                // This statement has no branch, type and code of an order among its columns,
                // because the invoice stands for several. The authorisation document, which is
                // searched by them, is therefore left out for these rows.
                abrir(q,
                      QStringLiteral("SELECT C.CONVENIO, C.MATRICULA, C.CONVENIADO, C.VALOR, C.CODAUTORIZACAO, "
                                     "K.CODCLIENTE FROM CONVENCEFATVARPED C LEFT JOIN CARTCON K ON K.CODIGO = "
                                     "C.CONVENIO WHERE C.CODEMPRESA = :CODEMPRESA AND C.NUMERONFE = :NUMERONFE AND "
                                     "C.SERIENFE = :SERIENFE"),
                      daNotaVariosPedidos(Forma));
                daNota = true;
            }
            for (; !q.Eof(); q.Next(), ++lidas) {
                validarAdministradoraNfe4(q.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
                auto f = std::make_unique<TFormaConvenio>();
                const QString convenio = q.FieldByName(QStringLiteral("CONVENIO")).AsString();
                f->SetCodConvenio(convenio);
                f->SetMatricula(q.FieldByName(QStringLiteral("MATRICULA")).AsString());
                f->SetConveniado(q.FieldByName(QStringLiteral("CONVENIADO")).AsString());
                f->SetValor(q.FieldByName(QStringLiteral("VALOR")).AsFloat());
                f->SetCodAutorizacao(q.FieldByName(QStringLiteral("CODAUTORIZACAO")).AsString());
                if (!variosPedidos && !daNota)
                    f->SetDoctoAutorizacao(RetornaDoctoAutorizacao(
                        q.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                        q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString()
                            + q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                        q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(), f->GetCodAutorizacao(), convenio));
                // The term is not stored with the payment; it is read from the register of the
                // covenant as it is now.
                f->SetCodPrazo(RetornaCodPrazoCartao(convenio));
                f->SetProcessado(true);
                Forma.Convenios().Adicionar(f.release());
            }
        }
        if (lidas > 0)
            return;
        // Older closings kept one covenant on the closing row itself.
        const TCondicaoSQL filtro = filtroPedidos(Forma, QStringLiteral("E."));
        TSQLQuery q(conexao_);
        // The closing row exists for orders paid in other ways too, so the loop passes over rows
        // whose covenant is blank. The join brings the customer the covenant bills, needed for the
        // check before the covenant is added.
        abrir(q,
              ComCondicao(QStringLiteral("SELECT E.CONVENIO, E.MATRICULA, E.CONVENIADO, E.VLRCONVENIO, K.CODCLIENTE "
                                         "FROM ENCEFAT E LEFT JOIN CARTCON K ON K.CODIGO = E.CONVENIO"),
                          filtro),
              filtro);
        if (q.Eof() && variosPedidos) {
            q.Close();
            q.SQL().clear();
            abrir(q,
                  QStringLiteral("SELECT E.CONVENIO, E.MATRICULA, E.CONVENIADO, E.VLRCONVENIO, K.CODCLIENTE FROM "
                                 "ENCEFATVARIOSPEDIDOS E LEFT JOIN CARTCON K ON K.CODIGO = E.CONVENIO WHERE "
                                 "E.CODEMPRESA = :CODEMPRESA AND E.NUMERONFE = :NUMERONFE AND E.SERIENFE = :SERIENFE"),
                  daNotaVariosPedidos(Forma));
        }
        for (; !q.Eof(); q.Next()) {
            const QString convenio = q.FieldByName(QStringLiteral("CONVENIO")).AsString();
            if (convenio.trimmed().isEmpty())
                continue;
            validarAdministradoraNfe4(q.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
            auto f = std::make_unique<TFormaConvenio>();
            f->SetCodConvenio(convenio);
            f->SetMatricula(q.FieldByName(QStringLiteral("MATRICULA")).AsString());
            f->SetConveniado(q.FieldByName(QStringLiteral("CONVENIADO")).AsString());
            f->SetValor(q.FieldByName(QStringLiteral("VLRCONVENIO")).AsFloat());
            f->SetCodPrazo(RetornaCodPrazoCartao(convenio));
            Forma.Convenios().Adicionar(f.release());
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarReceber(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao preencher Receber.\rMotivo: ", [&] {
        TCondicaoPagamento& condicao = Forma.GetCondicao();
        if (vendaDav(Forma)) {
            // A receivable of the DAV on a term is preferred; the one with installments typed by
            // hand is read only when the first does not exist. The first leaves the installments
            // unset and marks the term as loaded, the second brings amounts and due dates but no
            // term.
            if (auto r = TDavpv_receberDaoImpl(conexao_).Retornar(Forma.CodEmpresa, idDavpv(Forma))) {
                condicao.SetCodPrazo(r->GetCodprazo());
                condicao.SetValorTotal(r->GetValor());
                condicao.SetTipoDocto(r->GetTipoDoc());
                condicao.SetPrazoCarregado(true);
            } else if (auto m = TDavpv_recebermanualcabDaoImpl(conexao_).Retornar(Forma.CodEmpresa, idDavpv(Forma))) {
                condicao.SetValorTotal(m->GetValorreceber());
                condicao.SetQuantidadeParcelasManual(m->GetParcelas().Count());
                condicao.SetDtEmissao(m->GetDtemissao().date());
                condicao.SetTipoDocto(m->GetTipoDoc());
                auto parcelas = std::make_unique<TColParcelas>();
                for (const TDavpv_recebermanualparc* p : m->GetParcelas().Itens())
                    parcelas->Adicionar(new TParcelas({}, 0, p->GetValor(), p->GetVencimento().date(), {}));
                condicao.SetParcelas(std::move(parcelas));
            }
            return;
        }
        if (!temPedidos(Forma))
            return;

        // 1. Cash and total of what the orders' billing closed.
        {
            const TCondicaoSQL filtro = filtroPedidos(Forma);
            TSQLQuery q(conexao_);
            // One closing row per order may come back, and the sums below join them. For the
            // invoice of several orders its single closing is read when the orders have none of
            // their own.
            abrir(q, ComCondicao(QStringLiteral("SELECT VLRDINHEIRO, VLRTROCO, VLRRECEBER FROM ENCEFAT"), filtro),
                  filtro);
            if (q.Eof() && ehVariosPedidos(Forma)) {
                q.Close();
                q.SQL().clear();
                abrir(q,
                      ComCondicao(QStringLiteral("SELECT VLRDINHEIRO, VLRTROCO, VLRRECEBER FROM ENCEFATVARIOSPEDIDOS"),
                                  daNotaVariosPedidos(Forma)),
                      daNotaVariosPedidos(Forma));
            }
            double dinheiro = 0;
            double total = 0;
            for (; !q.Eof(); q.Next()) {
                const double vlr = q.FieldByName(QStringLiteral("VLRDINHEIRO")).AsFloat();
                // Cash is counted net of its change: a row with 100 in cash and 15 of change adds
                // 85. A row without cash adds nothing and its change is not subtracted, since that
                // change belongs to another form of payment.
                if (vlr > 0)
                    dinheiro += vlr - q.FieldByName(QStringLiteral("VLRTROCO")).AsFloat();
                total += q.FieldByName(QStringLiteral("VLRRECEBER")).AsFloat();
            }
            // Both values are assigned, not added, so running this step again gives the same
            // result.
            Forma.ValorDinheiro = dinheiro;
            condicao.SetValorTotal(total);
        }

        // 2. The term of the service order, the one the billing used, else
        // the one of the orders not billed yet.
        QString prazo = PrazoOS;
        {
            // Rows without a term are left out by the filter itself, so an order with a blank term
            // does not hide the term of another. The lowest order code among those left decides.
            const TCondicaoSQL filtro =
                filtroPedidos(Forma, {}, QStringLiteral("COALESCE(TRIM(CODPRAZO), '') <> ''"));
            TSQLQuery q(conexao_);
            abrir(q, ComCondicao(QStringLiteral("SELECT CODPEDIDO, CODPRAZO FROM ENCEFAT"), filtro) +
                         QStringLiteral("\nORDER BY CODPEDIDO"),
                  filtro);
            if (q.Eof() && ehVariosPedidos(Forma)) {
                q.Close();
                q.SQL().clear();
                abrir(q,
                      QStringLiteral("SELECT CODPRAZO FROM ENCEFATVARIOSPEDIDOS WHERE CODEMPRESA = :CODEMPRESA AND "
                                     "NUMERONFE = :NUMERONFE AND SERIENFE = :SERIENFE AND "
                                     "COALESCE(TRIM(CODPRAZO), '') <> ''"),
                      daNotaVariosPedidos(Forma));
            }
            if (!q.Eof()) {
                // The term the billing stored replaces the one of the service order. The mark is
                // set only when no service-order term was known beforehand; in a full load PrazoOS
                // is still empty here, because nothing before this step looks up service orders.
                if (prazo.isEmpty())
                    condicao.SetPrazoCarregado(true);
                prazo = q.FieldByName(QStringLiteral("CODPRAZO")).AsString();
            } else if (prazo.isEmpty()) {
                // The last source is the order header, and just for orders with FATURADO 'N', in
                // the same order by code.
                const TCondicaoSQL pedidos =
                    filtroPedidos(Forma, {}, QStringLiteral("COALESCE(TRIM(CODPRAZO), '') <> '' AND FATURADO = 'N'"));
                TSQLQuery p(conexao_);
                abrir(p, ComCondicao(QStringLiteral("SELECT CODPRAZO FROM PEDIDOC"), pedidos) +
                             QStringLiteral("\nORDER BY CODPEDIDO"),
                      pedidos);
                if (!p.Eof()) {
                    prazo = p.FieldByName(QStringLiteral("CODPRAZO")).AsString();
                    condicao.SetPrazoCarregado(true);
                }
            }
        }
        // 3.
        condicao.SetCodPrazo(prazo);
        // 4. A coupon or pre-sale closed at sight in cash has nothing to
        // receive.
        const QString tipoPrimeiro = Forma.Pedidos().GetItem(0)->GetTipoPedido();
        // With term "000", 85 in cash and a first order of type "55" or "56", the total and the
        // term are cleared and the step ends; the quote, the typed installments and the DAV's term
        // are not looked at. Item 0 exists because the step returned earlier for a composite
        // without orders.
        if (prazo == QLatin1String("000") && Forma.ValorDinheiro > 0
            && (tipoPrimeiro == QLatin1String("55") || tipoPrimeiro == QLatin1String("56"))) {
            condicao.SetValorTotal(0);
            condicao.SetCodPrazo({});
            return;
        }
        // 5. The cash account and document type of its receivables.
        if (!condicao.GetCodPrazo().trimmed().isEmpty()) {
            // The origin documents of the orders and those of their service orders are searched
            // together. Building the filter also fills ExisteOS and PrazoOS, which step 8 depends
            // on.
            const TCondicaoSQL origem = comTermos(filtroDocOrigem(Forma), MontarFiltroOrdemServico(Forma, PrazoOS));
            TSQLQuery q(conexao_);
            abrir(q, ComCondicao(QStringLiteral("SELECT FIRST 1 TIPODOCTO, CONTACXA FROM DOCUREC"), origem), origem);
            // The first receivable found speaks for them all. Finding none clears both values, so
            // nothing from an earlier load remains.
            condicao.SetContaCxa(q.Eof() ? QString() : q.FieldByName(QStringLiteral("CONTACXA")).AsString());
            condicao.SetTipoDocto(q.Eof() ? QString() : q.FieldByName(QStringLiteral("TIPODOCTO")).AsString());
        }
        // 6. A quote not turned into an order yet pays as the quote says.
        if (!Forma.CodOrc.trimmed().isEmpty() && carregarOrcamento(conexao_, Forma))
            return;
        // 7. Without a term, the installments typed on the order.
        bool leuParcelas = false;
        if (prazo.trimmed().isEmpty()) {
            // Called for its side effects: it sets ExisteOS and FiltroOSPedido, both used in the
            // next statement, and may put the service order's term in prazo. Its result, the
            // filter of cash rows, is not needed here.
            MontarFiltroOrdemServico(Forma, prazo);
            // When some order came from a service order, the installments are looked for under the
            // document type of service-order sales on term, otherwise under the orders themselves.
            // The rows of type "OS" are included in both cases.
            const TCondicaoSQL filtro =
                comTermos(ExisteOS ? soTermos(MontarFiltroOSPrazo(Forma)) : filtroPedidos(Forma), FiltroOSPedido);
            QString colunas;
            // Builds the 24 pairs of columns as "VLRPARC01, VENCPARC01, VLRPARC02, VENCPARC02" and
            // so on; the comma is left out before the first pair.
            for (int n = 1; n <= 24; ++n)
                colunas += QStringLiteral("%1VLRPARC%2, VENCPARC%2").arg(n == 1 ? QString() : QStringLiteral(", "))
                               .arg(n, 2, 10, QLatin1Char('0'));
            TSQLQuery q(conexao_);
            abrir(q,
                  ComCondicao(QStringLiteral("SELECT %1 FROM PARCPEDC").arg(colunas), filtro) +
                      QStringLiteral("\nORDER BY CODPEDIDO"),
                  filtro);
            if (!q.Eof()) {
                // Set as soon as a row exists, even if it yields no installment, so that step 8
                // does not treat the order as one at sight.
                leuParcelas = true;
                auto vencimento = [&](int n) {
                    return dataDoCampo(q, QStringLiteral("VENCPARC%1").arg(n, 2, 10, QLatin1Char('0')));
                };
                bool algumVencimento = false;
                for (int n = 1; n <= 24 && !algumVencimento; ++n)
                    algumVencimento = vencimento(n).isValid();
                // A row with no due date at all ends the step here. The total read from the
                // closing stays, and steps 8 to 10 do not run.
                if (!algumVencimento)
                    return;
                // The installments divide the total, so with nothing to receive they are not
                // built.
                if (condicao.GetValorTotal() > 0) {
                    auto parcelas = std::make_unique<TColParcelas>();
                    double anteriores = 0;
                    for (int n = 1; n <= 24; ++n) {
                        const QDate venc = vencimento(n);
                        if (!venc.isValid())
                            continue;
                        // The last one takes what the others left of the total.
                        const bool ultima = n == 24 || !vencimento(n + 1).isValid();
                        // A total of 100.00 with three installments typed as 33.33 gives 33.33,
                        // 33.33 and 100.00 - 66.66 = 33.34. Taking the typed value for the last
                        // one as well would leave the installments a cent short of the total.
                        const double valor =
                            ultima ? condicao.GetValorTotal() - anteriores
                                   : FArredondaFormato(2, q.FieldByName(QStringLiteral("VLRPARC%1").arg(
                                                                            n, 2, 10, QLatin1Char('0')))
                                                              .AsFloat());
                        anteriores += valor;
                        parcelas->Adicionar(new TParcelas({}, 0, valor, venc, {}));
                    }
                    condicao.SetParcelas(std::move(parcelas));
                    condicao.SetContaCxa({});
                    condicao.SetTipoDocto({});
                }
            }
        }
        // 8. The service order's term; else an order at sight that closed
        // nothing to receive by a term.
        MontarFiltroOrdemServico(Forma, prazo);
        // By now step 5 or step 7 has built the service-order filter, one for a filled term and
        // the other for a blank one, so the call above leaves prazo as it is. With a service order
        // that term is taken even when it is empty.
        if (ExisteOS)
            condicao.SetCodPrazo(prazo);
        else if (prazo.isEmpty() && condicao.GetValorTotal() > 0 && tipoPrimeiro == QLatin1String("55")
                 && !leuParcelas)
            condicao.SetCodPrazo(QStringLiteral("000"));
        // 9. Still without a term: the one the orders' DAV stored.
        if (prazo.trimmed().isEmpty() && condicao.GetCodPrazo().isEmpty() && condicao.GetParcelas()->Count() == 0
            && condicao.GetValorTotal() > 0.001) {
            // The order columns need the prefix "P." and the term the prefix "R.", because
            // CODPRAZO exists in both tables. The DAV is reached through the stored order header,
            // so it can be found here although the first order of the composite carries no DAV id.
            const TCondicaoSQL filtro =
                filtroPedidos(Forma, QStringLiteral("P."), QStringLiteral("COALESCE(TRIM(R.CODPRAZO), '') <> ''"));
            TSQLQuery q(conexao_);
            abrir(q,
                  ComCondicao(QStringLiteral("SELECT R.CODPRAZO FROM PEDIDOC P JOIN DAVPV_RECEBER R ON R.ID_DAVPV = "
                                             "P.ID_DAVPV"),
                              filtro) +
                      QStringLiteral("\nORDER BY P.CODPEDIDO"),
                  filtro);
            if (!q.Eof()) {
                condicao.SetCodPrazo(q.FieldByName(QStringLiteral("CODPRAZO")).AsString());
                condicao.SetPrazoCarregado(true);
            }
        }
        // 10.
        if (condicao.GetValorTotal() == 0 && !condicao.GetPrazoCarregado()) {
            condicao.SetCodPrazo({});
            condicao.SetTipoDocto({});
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarCheque(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento cheque.\rMotivo:", [&] {
        // The filter is built before the DAV test, so for a DAV sale too it fills the
        // service-order filters that CarregarBanco uses again. An empty parameter list means that
        // no order has a code.
        FiltroOrigem = comTermos(filtroDocOrigem(Forma), MontarFiltroOrdemServico(Forma, PrazoOS));
        if (FiltroOrigem.Parametros.isEmpty())
            return;
        if (vendaDav(Forma)) {
            const TCondicaoSQL doDavLogado(QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"),
                                           {{QStringLiteral("CODEMPRESA"), ValoresLogin().FilialLogada},
                                            {QStringLiteral("ID_DAVPV"), idDavpv(Forma)}});
            const auto cheques = TDavpv_chequeDaoImpl(conexao_).RetornarLista(doDavLogado);
            if (!cheques)
                return;
            for (const TDavpv_cheque* c : cheques->Itens()) {
                auto f = std::make_unique<TFormaCheque>();
                f->SetDtEmissao(c->GetDt_emissao().date());
                f->SetDtEntrada(c->GetDt_entrada().date());
                // A cheque may have no customer in the register. Its customer code and taxpayer
                // number then stay empty, while the drawer's name still comes from the cheque
                // itself.
                if (c->GetCliente()) {
                    f->SetCodCliente(c->GetCliente()->GetCodcliente());
                    f->SetCgcCpf(c->GetCliente()->GetCgccpf());
                }
                f->SetSacado(c->GetSacado());
                f->SetCodBanco(c->GetCodbanco());
                f->SetNomeBanco(c->GetBanco() ? c->GetBanco()->GetNomebanco() : QString());
                f->SetCodAgen(c->GetCodagencia());
                f->SetConta(c->GetConta());
                f->SetNumCheque(c->GetNumcheque());
                f->SetVlrCheque(c->GetVlrcheque());
                Forma.Cheques().Adicionar(f.release());
            }
            // The change of a DAV sale is not worked out from its cheques; CarregarTroco takes it
            // from the DAV's closing later on.
            Forma.ValorTroco = 0;
            return;
        }
        const TCondicaoSQL& origem = FiltroOrigem;
        TSQLQuery q(conexao_);
        abrir(q,
              ComCondicao(QStringLiteral("SELECT CODEMPRESA, NUMDOCORIG, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                         "NOMEBANCO, DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, SACADO, CODCLIENTE, CGCCPF "
                                         "FROM PRETERC"),
                          origem),
              origem);
        double soma = 0;
        for (; !q.Eof(); q.Next()) {
            const QString numDocOrig = q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString();
            // The origin document is split back into type and code: "55000001231" gives "55" and
            // "00000123", and the series after them is dropped, as the closing is keyed without
            // it. The running sum is required by retornaTroco but not used for cheques.
            const double troco = retornaTroco(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                                              numDocOrig.left(2), numDocOrig.mid(2, 8), soma, Forma.CodCliente, true);
            auto f = std::make_unique<TFormaCheque>();
            f->SetDtEmissao(q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date());
            f->SetDtEntrada(q.FieldByName(QStringLiteral("DT_ENTRADA")).AsDateTime().date());
            f->SetCodCliente(q.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
            f->SetCgcCpf(q.FieldByName(QStringLiteral("CGCCPF")).AsString());
            f->SetSacado(q.FieldByName(QStringLiteral("SACADO")).AsString());
            f->SetCodBanco(q.FieldByName(QStringLiteral("CODBANCO")).AsString());
            f->SetNomeBanco(q.FieldByName(QStringLiteral("NOMEBANCO")).AsString());
            f->SetCodAgen(q.FieldByName(QStringLiteral("CODAGEN")).AsString());
            f->SetConta(q.FieldByName(QStringLiteral("CONTA")).AsString());
            f->SetNumCheque(q.FieldByName(QStringLiteral("NUMCHEQUE")).AsString());
            f->SetVlrCheque(q.FieldByName(QStringLiteral("VLRCHEQUE")).AsFloat());
            Forma.Cheques().Adicionar(f.release());
            // Assigned, not added: two cheques of one order with 20 of change both answer 20, and
            // the sale's change is 20, not 40.
            Forma.ValorTroco = troco;
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarBanco(TFormaPagamentoMovanta& Forma, bool ApenasCreditos)
{
    passo("Erro ao buscar pagamento banco. \rMotivo: ", [&] {
        // Bank movements may be written under branch "ZZ", so the wider form of the filter is used
        // here. The service-order terms come from the filter already built, unless this loader
        // runs first.
        FiltroOrigem = comTermos(filtroDocOrigem(Forma, true), MontarFiltroOrdemServico(Forma, PrazoOS));
        if (FiltroOrigem.Parametros.isEmpty())
            return;
        const TCondicaoSQL& origem = FiltroOrigem;
        // The first order exists at this point, because the filter has parameters only if some
        // order gave a term.
        const TPedidos& primeiro = *Forma.Pedidos().GetItem(0);
        if (vendaDav(Forma)) {
            const auto d = TDavpv_depositoDaoImpl(conexao_).Retornar(Forma.CodEmpresa, idDavpv(Forma));
            if (!d)
                return;
            auto linha = std::make_unique<TFormaBanco>();
            linha->SetCodEmpresa(primeiro.GetCodEmpresa());
            linha->SetCodBanco(d->GetCodbanco());
            linha->SetCodAgen(d->GetCodagencia());
            linha->SetConta(d->GetConta());
            linha->SetNumDoc(d->GetDocumento());
            linha->SetValorMov(d->GetValor());
            linha->SetDataMov(QDate::currentDate());
            linha->SetHistorico(d->GetHistorico());
            linha->SetNumDocOrig(primeiro.GetTipoPedido() + primeiro.GetCodPedido());
            // A deposit the billing already moved stands for that movement.
            TSQLQuery q(conexao_);
            // The movement gives the line its order number, origin document, origin branch and
            // history, while the bank, the account and the amount stay those of the DAV. Without a
            // movement the line keeps the first order as its origin.
            abrir(q,
                  ComCondicao(QStringLiteral("SELECT CODEMPRESA, CODEMPRESAORIGEM, NUMORD, NUMDOCORIG, HISTORICO "
                                             "FROM MOVIBAN"),
                              origem),
                  origem);
            if (!q.Eof()) {
                linha->SetNumOrd(q.FieldByName(QStringLiteral("NUMORD")).AsString());
                linha->SetNumDocOrig(q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString());
                linha->SetCodEmpresaOrigem(q.FieldByName(QStringLiteral("CODEMPRESAORIGEM")).AsString());
                linha->SetHistorico(q.FieldByName(QStringLiteral("HISTORICO")).AsString());
            }
            Forma.Bancos().Adicionar(linha.release());
            return;
        }
        TSQLQuery q(conexao_);
        abrir(q,
              ComCondicao(QStringLiteral("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC, VALORMOV, HISTORICO, "
                                         "NUMDOCORIG, NUMORD, DATAMOV, CODEMPRESAORIGEM, DC, IDPAGAMENTODIGITAL "
                                         "FROM MOVIBAN"),
                          origem),
              origem);
        double soma = 0;
        for (; !q.Eof(); q.Next()) {
            // The skipped rows leave the loop before retornaTroco, so they do not add to the
            // running sum that the amounts below are worked out from.
            if (ApenasCreditos && q.FieldByName(QStringLiteral("DC")).AsString() != QLatin1String("C"))
                continue;
            // Movements of the digital wallet are that form's, not deposits.
            if (q.FieldByName(QStringLiteral("IDPAGAMENTODIGITAL")).AsInteger() != 0)
                continue;
            const QString numDocOrig = q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString();
            const double troco = retornaTroco(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                                              numDocOrig.left(2), numDocOrig.mid(2, 8), soma, Forma.CodCliente, false);
            auto linha = std::make_unique<TFormaBanco>();
            linha->SetCodEmpresa(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
            linha->SetCodBanco(q.FieldByName(QStringLiteral("CODBANCO")).AsString());
            linha->SetCodAgen(q.FieldByName(QStringLiteral("CODAGEN")).AsString());
            linha->SetConta(q.FieldByName(QStringLiteral("CONTA")).AsString());
            linha->SetNumDoc(q.FieldByName(QStringLiteral("NUMDOC")).AsString());
            linha->SetValorMov(q.FieldByName(QStringLiteral("VALORMOV")).AsFloat());
            linha->SetHistorico(q.FieldByName(QStringLiteral("HISTORICO")).AsString());
            linha->SetNumDocOrig(numDocOrig);
            linha->SetNumOrd(q.FieldByName(QStringLiteral("NUMORD")).AsString());
            linha->SetDataMov(q.FieldByName(QStringLiteral("DATAMOV")).AsDateTime().date());
            linha->SetCodEmpresaOrigem(q.FieldByName(QStringLiteral("CODEMPRESAORIGEM")).AsString());
            // With change to give back, the line shows what the customer really paid: one deposit
            // on an order closed with 120 in the bank and 20 of change comes out as 120 - 20 =
            // 100. Without change it keeps the movement's own amount.
            if (troco > 0)
                linha->SetValorMov(soma - troco);
            Forma.Bancos().Adicionar(linha.release());
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarFinanciamento(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento financiamento.\rMotivo: ", [&] {
        TFormaFinanciamento& f = Forma.Financiamento();
        if (vendaDav(Forma)) {
            const auto d = TDavpv_financiamentoDaoImpl(conexao_).Retornar(Forma.CodEmpresa, idDavpv(Forma));
            if (!d)
                return;
            // The DAV row gives no dates to this form, so the financing and its down payment are
            // dated on the day of loading.
            const QDate hoje = QDate::currentDate();
            f.SetCodFinanceira(d->GetCodfinanceira());
            f.SetCodPlano(d->GetCodplano());
            f.SetCodFormaVinculo(RetornaCodFormaVinculo(d->GetFormapagamento()));
            f.SetDescFormaPgto(d->GetFormapagamento());
            f.SetValorFinanciado(d->GetValor());
            f.SetValorEntrada(d->GetVlrmensalidade());
            f.SetValorMensalidade(d->GetVlrmensalidade());
            f.SetDataFinanciamento(hoje);
            f.SetDataEntrada(hoje);
            f.SetSeguroFinanciamento(d->GetSeguro());
            f.SetNumPrestacoes(d->GetQtdparcelas());
            f.SetValorRetencao(d->GetVlrretencao());
            f.SetValorReceber(0);
            f.SetTac(d->GetTac());
            f.SetTacLoja(d->GetTacpromocional());
            // A negative choice means that no coefficient was selected. It is tested first so that
            // the conversion receives just real choices.
            f.SetCoeficiente(d->GetCoeficienteSelecionado() < 0
                                 ? QString()
                                 : TCoeficienteUtil::RetornaCoeficiente(d->GetCoeficienteSelecionado()));
            return;
        }
        if (!temPedidos(Forma))
            return;
        // The financing table names the order in TIPOVENDA and CODVENDA, so these replace the
        // usual columns. One row is read, as the composite holds a single financing.
        const TCondicaoSQL filtro =
            filtroPedidos(Forma, {}, {}, QStringLiteral("TIPOVENDA"), QStringLiteral("CODVENDA"));
        TSQLQuery q(conexao_);
        abrir(q,
              ComCondicao(QStringLiteral("SELECT FIRST 1 CODFINANCEIRA, DESCFORMAPGTO, CODPLANO, VALORFINANCIADO, "
                                         "VALORENTRADA, VALORMENSALIDADE, DATAFINANCIAMENTO, DATAENTRADA, "
                                         "SEGUROFINANCIAMENTO, NUMPRESTACOES, VALORRETENCAO, VALORRECEBER, TAC, "
                                         "TACLOJA, COEFICIENTE FROM FINANCIAMENTO"),
                          filtro),
              filtro);
        if (q.Eof())
            return;
        auto valor = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsFloat(); };
        f.SetCodFinanceira(q.FieldByName(QStringLiteral("CODFINANCEIRA")).AsString());
        f.SetDescFormaPgto(q.FieldByName(QStringLiteral("DESCFORMAPGTO")).AsString());
        // The link code is not stored; it is worked out from the description, which therefore has
        // to be set on the line before.
        f.SetCodFormaVinculo(RetornaCodFormaVinculo(f.GetDescFormaPgto()));
        f.SetCodPlano(q.FieldByName(QStringLiteral("CODPLANO")).AsString());
        f.SetValorEntrada(valor("VALORENTRADA"));
        f.SetValorMensalidade(valor("VALORMENSALIDADE"));
        f.SetDataFinanciamento(q.FieldByName(QStringLiteral("DATAFINANCIAMENTO")).AsDateTime().date());
        f.SetDataEntrada(q.FieldByName(QStringLiteral("DATAENTRADA")).AsDateTime().date());
        // The insurance and the two fees must be in the form before the financed amount is set,
        // which reads them back from it. A stored 1100 with insurance 50, TAC 30 and store TAC 20
        // becomes 1000.
        f.SetSeguroFinanciamento(valor("SEGUROFINANCIAMENTO"));
        f.SetNumPrestacoes(q.FieldByName(QStringLiteral("NUMPRESTACOES")).AsInteger());
        f.SetValorRetencao(valor("VALORRETENCAO"));
        f.SetValorReceber(valor("VALORRECEBER"));
        f.SetTac(valor("TAC"));
        f.SetTacLoja(valor("TACLOJA"));
        f.SetCoeficiente(q.FieldByName(QStringLiteral("COEFICIENTE")).AsString());
        // The table keeps the gross amount.
        f.SetValorFinanciado(valor("VALORFINANCIADO") - f.GetSeguroFinanciamento() - f.GetTac() - f.GetTacLoja());
    });
}

void TFormaPagamentoMovantaDAO::CarregarCredito(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento aproveitamento credito.\rMotivo: ", [&] {
        if (!temPedidos(Forma))
            return;
        // LimparFormasPagamento leaves this list alone, so it is emptied here; otherwise a second
        // load would pick the same credits twice. Orders without a DAV end with the list empty and
        // just the amount of credit.
        esvaziar(Forma.Creditos());
        if (!vendaDav(Forma)) {
            carregarCreditoUsado(*this, conexao_, Forma);
            return;
        }
        TDavpv_creditoDaoImpl creditos(conexao_);
        // The total covers what the DAV reserved, whether or not the single credits are listed
        // below.
        Forma.ValorCredito = creditos.TotalReservado(Forma.CodEmpresa, idDavpv(Forma));
        if (Forma.SemReceber)
            Forma.UsarCredito = Forma.ValorCredito > 0;
        const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        // The credits are listed one by one only when the use of credits of every branch is
        // switched on with "S". Otherwise the total above is enough, and the list stays empty.
        if (!paratlm || paratlm->GetUsarcreditotodasfiliais() != QLatin1String("S"))
            return;
        const auto linhas = creditos.RetornarLista(doDav(Forma));
        if (!linhas)
            return;
        TCreditosDaoImpl cadastro(conexao_);
        for (const TDavpv_credito* l : linhas->Itens()) {
            if (l->GetCodEmpresaOrigem().isEmpty())
                continue;
            // The reservation is traced to the credit it came from, by document, in the branch
            // where the credit arose and for this customer. Type 'C' keeps the rows that record
            // uses out of the answer. A credit no longer found is skipped.
            auto credito = cadastro.RetornarPrimeiro(TCondicaoSQL(
                QStringLiteral("TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND CODEMPRESA = "
                               ":CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'C'"),
                {{QStringLiteral("TIPODOCUMENTO"), l->GetTipodocumento()},
                 {QStringLiteral("DOCUMENTO"), l->GetDocumento()},
                 {QStringLiteral("CODEMPRESA"), l->GetCodEmpresaOrigem()},
                 {QStringLiteral("CODCLIENTE"), Forma.CodCliente}}));
            if (!credito)
                continue;
            // The amount reserved becomes the amount chosen for this credit, which is what
            // GravarCreditoTodasFiliais spends from it.
            credito->ValorUtilizar = l->GetValorreservado();
            Forma.Creditos().Adicionar(credito.release());
        }
    });
}

void TFormaPagamentoMovantaDAO::CarregarTroco(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento credito troco.\rMotivo:", [&] {
        if (!vendaDav(Forma))
            return;
        // The DAV id comes first and the branch second here, the reverse of the other DAV lookups
        // in the loaders. Both are strings, so swapping them would compile and simply find
        // nothing.
        const auto e = TDav_encerramentoDaoImpl(conexao_).Retornar(idDavpv(Forma), Forma.CodEmpresa);
        if (!e)
            return;
        // Change handed back and change kept as credit are both money received beyond the price,
        // so they are treated as one amount.
        const double a = e->GetTrocoGerado() + e->GetCreditoGerado();
        if (a <= 0)
            return;
        // Cash of 150 with 30 of change becomes 120, and the change is then settled. Cash of 20
        // with 30 of change stays at 20 and the 30 goes to ValorTroco, as the cash cannot cover
        // it; equal amounts follow this second path too.
        if (Forma.ValorDinheiro > a)
            Forma.ValorDinheiro -= a;
        else
            Forma.ValorTroco = a;
    });
}

void TFormaPagamentoMovantaDAO::CarregarCarteiraDigital(TFormaPagamentoMovanta& Forma)
{
    passo("Erro ao buscar pagamento carteira digital.\rMotivo: ", [&] {
        // The digital payments are read through a TSQLConnection, more specific than the
        // connection type the DAO holds. Another kind of connection gives null here and is refused
        // with a message before it is used.
        auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
        if (!conexao)
            throw Exception(QStringLiteral("Objeto de conexão inválido"));
        TCondicaoSQL filtro;
        if (vendaDav(Forma)) {
            // The DAV's condition takes the status at its end, while the orders' filter takes it
            // inside each term, so the limit holds for each order.
            filtro = doDav(Forma);
            filtro.Texto += QStringLiteral(" AND STATUS = 2");
        } else {
            filtro = filtroPedidos(Forma, {}, QStringLiteral("STATUS = 2"));
        }
        const auto pagamentos = TPagamentoDigitalDAO(conexao).RetornarPagamentos(filtro);
        if (!pagamentos)
            return;
        // Each becomes a new payment of the invoice.
        while (pagamentos->Count() > 0) {
            // Extracting takes the payment out of the answer without destroying it, so it belongs
            // to the composite's list alone. It also shortens the answer, which is what ends the
            // loop.
            TPagamentoDigital* p = pagamentos->Extrair(0);
            p->SetTipoPedido(Forma.TipoPedido);
            // The payment now points to the invoice being made; its own id and DAV id are cleared
            // below so that it no longer refers to the stored row.
            p->SetCodPedido(Forma.NumeroNF);
            p->SetData(Forma.DataMovimento.startOfDay());
            p->SetId(0);
            p->SetID_DAVPV({});
            Forma.CarteiraDigital().Adicionar(p);
        }
    });
}
