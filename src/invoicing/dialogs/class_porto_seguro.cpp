/*
 * Writes a service order received as a buscarDAV structure into the local database.
 * PImportaCadastrosPortoSeguro brings the registers up to date (city, customer, products, cards),
 * and FGerarPedido then writes the order header and its items and checks that items remain. The
 * items find their products by reference, so the registers have to be imported first. The methods
 * share the connection, the branch, the movement date and the service item parameter, which the
 * item step loads and the final check reads. No transaction is started or ended here.
 */
#include "invoicing/dialogs/class_porto_seguro.h"

#include "core/db/sql_connection.h"
#include "core/datas/relogio.h"
#include "core/db/sql_query.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "params/pdv/paramecf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariant>
#include <functional>

namespace classPortoSeguroDetalhe {

// Pads "42" to "000042" for a width of 6. A text longer than the width is returned whole, not cut,
// so callers with a limit must check it themselves.
QString completaZeros(const QString& Texto, int Tamanho)
{
    return Texto.trimmed().rightJustified(Tamanho, QLatin1Char('0'));
}

// The highest code of the query plus 1, to that many digits; when the insert
// finds it taken (another session got there first) the next one is tried.
QString insereComProximoCodigo(TSQLConnection* Conexao, const QString& SqlMaximo, int Largura,
                               const std::function<void(const QString&)>& Inserir)
{
    TSQLQuery q(Conexao);
    q.SQL() << SqlMaximo;
    q.Open();
    // An empty table gives an empty text, which converts to 0, so the first code tried is 1. A
    // text that is not a number gives 0 as well.
    qint64 n = q.Fields(0).AsString().trimmed().toLongLong();
    q.Close();
    // With a highest code of 41 it tries 42, then 43 and so on. The bound keeps a table that
    // refuses every code from looping forever.
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        // The fixed width makes text order agree with numeric order: "000010" sorts after
        // "000009", while "10" would sort before "9" and mislead a MAX over text.
        const QString codigo = completaZeros(QString::number(++n), Largura);
        try {
            Inserir(codigo);
            return codigo;
        } catch (const db::EDatabaseError& e) {
            // Only a key collision leads to another try; any other database error would repeat
            // with each code, so it goes on to the caller unchanged.
            if (!e.TemGds(db::gds::unique_key_violation) && !e.TemGds(db::gds::no_dup))
                throw;
        }
    }
    throw Exception(QStringLiteral("Não foi possível obter um código livre: ") + SqlMaximo);
}

// Drops punctuation from a postal code: "12345-678" becomes "12345678".
QString apenasDigitos(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto)
        if (c.isDigit())
            r += c;
    return r;
}

QString descricaoProduto(const QString& Texto)
{
    // Accents and repeated blanks go before the cut, so the 50 characters are counted on the final
    // text.
    return TFuncoes::RemoverAcentos(Texto).simplified().left(50);
}

// Runs the statement with the values bound by name.
void executa(TSQLConnection* Conexao, const QString& Sql, const QList<QPair<QString, QVariant>>& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Valores) {
        // The type held by the variant picks the setter, so a caller chooses the binding by
        // passing an int, a double or a QDateTime. Everything else is bound as text.
        switch (valor.typeId()) {
        case QMetaType::Double:
            q.ParamByName(nome).SetAsFloat(valor.toDouble());
            break;
        case QMetaType::Int:
            q.ParamByName(nome).SetAsInteger(valor.toInt());
            break;
        case QMetaType::QDateTime:
            q.ParamByName(nome).SetAsDateTime(valor.toDateTime());
            break;
        default:
            q.ParamByName(nome).SetAsString(valor.toString());
        }
    }
    q.ExecSQL();
}

// Gives the first column of the first row, trimmed. An empty result stands both for no row and for
// a blank value, and the callers take either as not found.
QString primeiro(TSQLConnection* Conexao, const QString& Sql, const QList<QPair<QString, QString>>& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        q.ParamByName(nome).SetAsString(valor);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

}  // namespace classPortoSeguroDetalhe

using namespace classPortoSeguroDetalhe;

TClassPortoSeguro::TClassPortoSeguro(TSQLConnection* Conexao, QString CodEmpresa, QString DataMovimento)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa)), dataMovimento_(std::move(DataMovimento))
{
}

// Looks the customer up by document and falls back to the customer set in the invoicing
// parameters, or to "00000000" when none is set. The result therefore does not prove that the
// document was found; cliente() runs a query of its own to learn that.
QString TClassPortoSeguro::FRetornaCodigoCliente(const QString& Documento)
{
    const auto parafat = TParametrosBO::get(conexao_)->BuscaParafat();
    QString codigo = parafat ? parafat->GetClienteav() : QString();
    if (codigo.isEmpty())
        codigo = QStringLiteral("00000000");
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CGCCPF = :CPF");
        q.ParamByName(QStringLiteral("CPF")).SetAsString(Documento);
        q.Open();
        if (!q.Eof())
            codigo = q.Fields(0).AsString();
    } catch (const std::exception& e) {
        // Puts the failed step in front of the database's message, which FGerarPedido then wraps
        // once more.
        throw Exception(QStringLiteral("Erro ao buscar cliente:\r") + MensagemDe(e));
    }
    return codigo;
}

bool TClassPortoSeguro::FExisteCodigoCliente(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Takes the next number from the counter row of a prefix and stores it before returning the code.
// The prefix is the branch code when the register parameter asks for numbering by branch,
// otherwise the shared "00". With prefix "01" and a counter of 41 it stores 42 and returns
// "01000042". The code may already be in use, which the caller has to test.
QString TClassPortoSeguro::PGeraCodigoCliente()
{
    const auto paracad = TParametrosBO::get(conexao_)->BuscaParacad();
    const QString prefixo =
        paracad && paracad->GetCodclienteemp() == QLatin1String("S") ? codEmpresa_ : QStringLiteral("00");
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = :E");
    q.ParamByName(QStringLiteral("E")).SetAsString(prefixo);
    q.Open();
    // Decides between updating the counter and creating its row; a prefix used for the first time
    // starts at 1.
    const bool temLinha = !q.Eof();
    const qint64 contador = (temLinha ? q.Fields(0).AsInteger() : 0) + 1;
    q.Close();
    try {
        TSQLQuery g(conexao_);
        g.SQL() << (temLinha ? QStringLiteral("UPDATE NCLIENTE SET NUMEROCLIENTES = :N WHERE CODEMPRESA = :E")
                             : QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES (:E, :N)"));
        g.ParamByName(QStringLiteral("N")).SetAsInteger(static_cast<int>(contador));
        g.ParamByName(QStringLiteral("E")).SetAsString(prefixo);
        g.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro durante a alteração do código máximo do cliente:")
                        + MensagemDe(e));
    }
    return prefixo + completaZeros(QString::number(contador), 6);
}

// Draws a number from the branch's generator and walks on past numbers that orders already hold.
// If the generator gives 100 while orders 100 and 101 exist, the loop ends at 102 after two steps,
// and advancing by 2 brings the generator to 102 as well. Firebird does not undo generator steps
// on a rollback, so gaps in the numbering are normal.
int TClassPortoSeguro::FProximoCodigoPedido()
{
    // The generator's name is part of the statement's text: only a branch
    // code of two letters or digits makes one.
    static const QRegularExpression codigoValido(QStringLiteral("^[0-9A-Z]{2}$"));
    if (!codigoValido.match(codEmpresa_).hasMatch())
        throw Exception(QStringLiteral("Código de filial inválido: %1").arg(codEmpresa_));
    const QString gerador = QStringLiteral("GENPDV") + codEmpresa_;
    // GEN_ID moves the generator by the step and returns its new value in one operation.
    const auto avancar = [&](int Passo) {
        TSQLQuery g(conexao_);
        g.SQL() << QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(gerador).arg(Passo);
        g.Open();
        return static_cast<int>(g.Fields(0).AsInteger());
    };
    int n = avancar(1);
    int passos = 0;
    TSQLQuery q(conexao_);
    // An order whose FATURADO is 'X' does not hold its number. COALESCE is needed because a null
    // compared with 'X' is not true, and such an order would drop out of the count.
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                              "CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'");
    for (;;) {
        q.ParamByName(QStringLiteral("E")).SetAsString(codEmpresa_);
        q.ParamByName(QStringLiteral("P")).SetAsString(completaZeros(QString::number(n), 8));
        q.Open();
        const bool existe = q.Fields(0).AsInteger() > 0;
        q.Close();
        if (!existe)
            break;
        ++n;
        ++passos;
    }
    // Without steps the first number drawn was free and the generator already stands on it.
    return passos > 0 ? avancar(passos) : n;
}

// Either returns true or throws; false is not a result. An order without a product list passes.
bool TClassPortoSeguro::FValidaNCMProdutos(const PortoCAPS::buscarDAV& Dados)
{
    if (!Dados.produto)
        return true;
    // Class "S" needs no NCM. The first product lacking one ends the check, so the message names a
    // single product even if several lack it.
    for (const PortoCAPS::produto& p : *Dados.produto)
        if (p.clas != QLatin1String("S") && p.NCM.isEmpty())
            throw Exception(QStringLiteral("Ao importar a O.S. da Porto Seguro foi identificado que o produto\r") + p.cProd
                            + QStringLiteral("-") + p.xProd
                            + QStringLiteral(" não possui o código de NCM cadastrado.\rFavor realizar a correção do "
                                             "cadastro no CapsWeb e em seguida importar novamente a O.S. para "
                                             "Emissão da NF-e."));
    return true;
}

// Runs in a fixed order: the customer code, the header, which fills CodPedido, and the items,
// which need both. Errors of these steps are wrapped in one message.
bool TClassPortoSeguro::FGerarPedido(const PortoCAPS::buscarDAV& Dados, QString& CodPedido)
{
    QString codCliente;
    try {
        // Joining the two gives whichever is filled, the same key that cliente() searches by.
        // Without a customer the document is empty.
        const QString documento = Dados.cliente ? Dados.cliente->CNPJ + Dados.cliente->CPF : QString();
        codCliente = FRetornaCodigoCliente(documento);
        PGravaCabecalhoPedido(Dados, codCliente, CodPedido);
        PGravaItensPedido(Dados, codCliente, CodPedido);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao processar pedido. Motivo: %1").arg(MensagemDe(e)));
    }
    // Stands outside the try so that its message reaches the user without the processing prefix.
    // The header row has already been inserted when this throws.
    if (!FPossuiItensPedido(codCliente, CodPedido))
        throw Exception(QStringLiteral("A ordem de serviço possui somente itens de serviço, o parâmetro da NFS-e, aba "
                                       "integração, \"Na emissão da nota fiscal desconsiderar item de serviço\", está "
                                       "habilitado."));
    return true;
}

// Draws the order number into CodPedido before the insert, so the caller has it for the items.
void TClassPortoSeguro::PGravaCabecalhoPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                              QString& CodPedido)
{
    try {
        CodPedido = completaZeros(QString::number(FProximoCodigoPedido()), 8);
        // An order without payment data takes its discount, surcharge and total from a default
        // formPag.
        const PortoCAPS::formPag pagamento = Dados.formpag.value_or(PortoCAPS::formPag{});
        // Qt turns the missing time into midnight when the date is valid.
        const QDateTime data(QDate::fromString(dataMovimento_, QStringLiteral("dd/MM/yyyy")), QTime());
        TSQLQuery q(conexao_);
        // The movement date serves as both order and invoice date, and the order is marked as
        // invoiced from the start. Type '55' is the one the numbering and the item count filter
        // by.
        q.SQL() << QStringLiteral(
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, DATAFATURA, FATURADO, "
            "DESCONTOVLR, VLRACRESCIMO, TOTALPEDIDO, HORA, OBSERVACAO) VALUES (:E, '55', :P, :C, :D, :D, 'S', :DV, :AC, "
            ":TP, :H, :O)");
        q.ParamByName(QStringLiteral("E")).SetAsString(codEmpresa_);
        q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
        q.ParamByName(QStringLiteral("D")).SetAsDateTime(data);
        q.ParamByName(QStringLiteral("DV")).SetAsFloat(pagamento.vDesc);
        q.ParamByName(QStringLiteral("AC")).SetAsFloat(pagamento.vAcresc);
        q.ParamByName(QStringLiteral("TP")).SetAsFloat(pagamento.totalPed);
        // The hour comes from the clock, although the date is the movement date.
        q.ParamByName(QStringLiteral("H")).SetAsString(relogio::agora().toString(QStringLiteral("hh:mm")));
        // DAV 1234 is noted as "DAV:00001234", which links the order to its source.
        q.ParamByName(QStringLiteral("O")).SetAsString(QStringLiteral("DAV:") + completaZeros(Dados.DAV, 8));
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir cabecalho do pedido. Motivo: %1").arg(MensagemDe(e)));
    }
}

// Inserts one row for each product that is not skipped by its status or by the service item rule.
// The products must already be registered under their reference.
void TClassPortoSeguro::PGravaItensPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                          const QString& CodPedido)
{
    const auto paranfse = TParametrosBO::get(conexao_)->BuscaParanfse(codEmpresa_);
    // Loaded before the early return, because FPossuiItensPedido reads it even when there are no
    // products. Without a parameter record it becomes empty, which is neither "S" nor "N": service
    // items are kept and the later count still runs.
    desconsiderarItemServicoNF_ = paranfse ? paranfse->GetDesconsideraritemserviconf() : QString();
    if (!Dados.produto)
        return;
    int idItem = 0;
    for (const PortoCAPS::produto& p : *Dados.produto) {
        // These two statuses keep a product out of the order; it uses up no item number.
        if (p.xStatus == 2 || p.xStatus == 4)
            continue;
        // Declared outside the try so that the error message can name the product; it is still
        // empty when the lookup itself fails.
        QString codProd;
        try {
            TSQLQuery prod(conexao_);
            // REFERENCIA holds the outside product code, the same column produto() searches and
            // fills.
            prod.SQL() << QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE REFERENCIA = :R");
            prod.ParamByName(QStringLiteral("R")).SetAsString(p.cProd);
            prod.Open();
            codProd = prod.FieldByName(QStringLiteral("CODPROD")).AsString();
            const QString tipoProd = prod.FieldByName(QStringLiteral("TIPOPROD")).AsString();
            prod.Close();
            // A product registered as "S" is left out when the parameter says "S". The type comes
            // from the local register, not from the received data.
            if (tipoProd == QLatin1String("S") && desconsiderarItemServicoNF_ == QLatin1String("S"))
                continue;
            TSQLQuery q(conexao_);
            // One quantity fills both quantity columns and one price both the unit and the table
            // price. The discount is divided by the quantity: 10 on 4 units is stored as 2.50.
            q.SQL() << QStringLiteral(
                "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ALIQICM, "
                "ALIQISS, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, PRECOTABELA, CFOP, CODTRIBUT, UNIDADESAIDA, ID_ITEM, "
                "DESCONTOVLR) VALUES (:E, '55', :P, :C, :PR, '0000', :ICM, :ISS, :Q, :Q, :PU, :PU, :CFOP, :CST, :U, "
                ":ID, :DV)");
            q.ParamByName(QStringLiteral("E")).SetAsString(codEmpresa_);
            q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
            q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
            q.ParamByName(QStringLiteral("PR")).SetAsString(codProd);
            q.ParamByName(QStringLiteral("ICM")).SetAsFloat(p.pICMS);
            q.ParamByName(QStringLiteral("ISS")).SetAsFloat(p.ISS);
            q.ParamByName(QStringLiteral("Q")).SetAsFloat(p.qCom);
            q.ParamByName(QStringLiteral("PU")).SetAsFloat(p.vUnVen);
            q.ParamByName(QStringLiteral("CFOP")).SetAsString(p.CFOP);
            // A blank tax code becomes "000", the same default produto() writes to the register.
            q.ParamByName(QStringLiteral("CST")).SetAsString(p.CST.trimmed().isEmpty() ? QStringLiteral("000") : p.CST);
            q.ParamByName(QStringLiteral("U")).SetAsString(p.uVen);
            // Raised only for rows being inserted, so skipped products leave no gaps in the item
            // numbers.
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(++idItem);
            // A line's discount is kept per unit; a line without quantity has none.
            q.ParamByName(QStringLiteral("DV")).SetAsFloat(p.qCom != 0 ? p.vDesc / p.qCom : 0);
            q.ExecSQL();
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Falha ao incluir produto %1 do pedido. Motivo: %2").arg(codProd, MensagemDe(e)));
        }
    }
}

// Tells whether the order kept at least one item. It relies on the parameter PGravaItensPedido
// loaded, so it has to run after it. With "N" no service item was dropped and it answers true
// without counting. With "S" and an order made of services alone nothing was inserted, the count
// is 0 and FGerarPedido throws.
bool TClassPortoSeguro::FPossuiItensPedido(const QString& CodCliente, const QString& CodPedido)
{
    if (desconsiderarItemServicoNF_ == QLatin1String("N"))
        return true;
    TSQLQuery q(conexao_);
    // A null CANCELADO counts as not cancelled.
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                              "CODPEDIDO = :P AND CODCLIENTE = :C AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(codEmpresa_);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Brings each part of the order that is present into the registers. It must run before
// FGerarPedido, which looks up the customer and the products written here.
void TClassPortoSeguro::PImportaCadastrosPortoSeguro(const PortoCAPS::buscarDAV& Dados)
{
    // The city is settled first, because the customer's row stores its local code.
    if (Dados.cliente)
        cliente(*Dados.cliente, municipio(*Dados.cliente));
    if (Dados.produto)
        for (const PortoCAPS::produto& p : *Dados.produto)
            produto(p);
    // Card entries without a positive amount were not used for paying and create no register row.
    if (Dados.formpag)
        for (const PortoCAPS::cartao& c : Dados.formpag->cartoes)
            if (c.valor > 0)
                cartao(c);
}

// Translates the municipality number received into the local city code. A known city is returned
// as it stands, without refreshing its name.
QString TClassPortoSeguro::municipio(const PortoCAPS::cliente& C)
{
    const QString codigo = primeiro(conexao_, QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CODMUNICIPIO = :M"),
                                    {{QStringLiteral("M"), QString::number(C.cMun)}});
    if (!codigo.isEmpty())
        return codigo;
    // An unknown city gets the next code of five digits: after "00412" comes "00413". The name is
    // cut to 30 characters.
    return insereComProximoCodigo(conexao_, QStringLiteral("SELECT MAX(CODCIDADE) FROM CIDADES"), 5, [&](const QString& Codigo) {
        executa(conexao_,
                QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES (:C, :N, :E, :M)"),
                {{QStringLiteral("C"), Codigo},
                 {QStringLiteral("N"), C.xMun.left(30)},
                 {QStringLiteral("E"), C.UF},
                 {QStringLiteral("M"), QString::number(C.cMun)}});
    });
}

// Updates the customer holding the document or registers a new one. Both ways write two tables,
// CLIENTE and COMPCLIE, under the same code.
void TClassPortoSeguro::cliente(const PortoCAPS::cliente& C, const QString& CodCidade)
{
    const QString documento = C.CNPJ + C.CPF;
    // A separate query is needed because FRetornaCodigoCliente answers with the default customer
    // when the document is unknown. Going by its result alone would overwrite that default
    // customer's record.
    const bool achado = !primeiro(conexao_, QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CGCCPF = :D"),
                                  {{QStringLiteral("D"), documento}})
                             .isEmpty();
    // Used as it is only when the document was found; otherwise a newly numbered code replaces it
    // below.
    QString codigo = FRetornaCodigoCliente(documento);
    // The second cut keeps the joined text within 60 characters, so a street of 58 leaves room for
    // the comma and blank but not for the number. COMPCLIE keeps the number in a column of its
    // own.
    const QString endereco = (C.xLgr.left(60) + QStringLiteral(", ") + C.nro).left(60);
    const QString cep = apenasDigitos(C.CEP);
    // The values common to the update and the insert, kept in one list so that both write the same
    // data. CONTRIB is an int, which executa binds as an integer: 0 without a state registration,
    // otherwise 1.
    const QList<QPair<QString, QVariant>> cadastro = {
        {QStringLiteral("NOME"), C.xNome.left(60)},
        {QStringLiteral("FANTASIA"), C.xFant.left(60)},
        {QStringLiteral("ENDERECO"), endereco},
        {QStringLiteral("BAIRRO"), C.xBairro.left(30)},
        {QStringLiteral("CIDADE"), CodCidade},
        {QStringLiteral("ESTADO"), C.UF.left(2)},
        {QStringLiteral("CEP"), cep},
        {QStringLiteral("FONE"), C.fone.left(15)},
        {QStringLiteral("EMAIL"), C.email.left(60)},
        {QStringLiteral("IE"), C.IE.trimmed()},
        {QStringLiteral("IM"), C.IM.trimmed()},
        {QStringLiteral("CONTRIB"), C.IE.trimmed().isEmpty() ? 0 : 1},
    };
    // Each address parameter appears twice, so the delivery address is overwritten with the main
    // one on every import.
    const QString colunas = QStringLiteral("NOME = :NOME, NOMEFANTASIA = :FANTASIA, ENDERECO = :ENDERECO, "
                                           "ENDERECOENT = :ENDERECO, BAIRRO = :BAIRRO, BAIRROENT = :BAIRRO, "
                                           "CODCIDADE = :CIDADE, CODCIDADEENT = :CIDADE, ESTADO = :ESTADO, "
                                           "ESTADOENT = :ESTADO, CEP = :CEP, CEPENT = :CEP, FONE = :FONE, "
                                           "EMAIL = :EMAIL, INSCEST = :IE, INSCMUNICIPAL = :IM, TIPOCLIENTE = '0', "
                                           "CONTRIBUINTEICMS = :CONTRIB");
    if (achado) {
        // UPDATE OR INSERT also covers a customer that has no COMPCLIE row yet; MATCHING makes the
        // customer code decide which happens.
        executa(conexao_,
                QStringLiteral("UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE, "
                               "BAIRRONFE, ESTADONFE, CODCIDADENFE, CEPNFE, IMPORTADOPORTOSEGURO) VALUES (:CLI, :END, "
                               ":NRO, :CPL, :BAIRRO, :ESTADO, :CIDADE, :CEP, 'S') MATCHING (CODCLIENTE)"),
                {{QStringLiteral("CLI"), codigo},
                 {QStringLiteral("END"), C.xLgr.left(60)},
                 {QStringLiteral("NRO"), C.nro.left(5)},
                 {QStringLiteral("CPL"), C.xCpl.left(60)},
                 {QStringLiteral("BAIRRO"), C.xBairro.left(30)},
                 {QStringLiteral("ESTADO"), C.UF.left(2)},
                 {QStringLiteral("CIDADE"), CodCidade},
                 {QStringLiteral("CEP"), cep}});
        // Works on a copy, as the shared list is constant and the code belongs to this statement.
        // The document and the person type are not among the updated columns.
        auto valores = cadastro;
        valores.append({QStringLiteral("CLI"), codigo});
        executa(conexao_, QStringLiteral("UPDATE CLIENTE SET ") + colunas + QStringLiteral(" WHERE CODCLIENTE = :CLI"),
                valores);
        return;
    }
    // A code the numbering row gives that some client already holds is
    // stepped over.
    do
        codigo = PGeraCodigoCliente();
    while (FExisteCodigoCliente(codigo));
    // A plain insert will do, since the loop above ended on a code no customer holds.
    executa(conexao_,
            QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, IMPORTADOPORTOSEGURO) VALUES "
                           "(:CLI, :END, :NRO, 'S')"),
            {{QStringLiteral("CLI"), codigo}, {QStringLiteral("END"), C.xLgr.left(60)}, {QStringLiteral("NRO"), C.nro.left(5)}});
    auto valores = cadastro;
    // A filled CPF makes the customer "F" and is stored as the document; otherwise it is "J" with
    // the CNPJ.
    const bool fisica = !C.CPF.isEmpty();
    valores.append({QStringLiteral("CLI"), codigo});
    valores.append({QStringLiteral("DOC"), (fisica ? C.CPF : C.CNPJ).left(18)});
    valores.append({QStringLiteral("PESSOA"), fisica ? QStringLiteral("F") : QStringLiteral("J")});
    executa(conexao_,
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, ENDERECOENT, BAIRRO, "
                           "BAIRROENT, CODCIDADE, CODCIDADEENT, ESTADO, ESTADOENT, CEP, CEPENT, FONE, EMAIL, INSCEST, "
                           "INSCMUNICIPAL, TIPOCLIENTE, CONTRIBUINTEICMS, CGCCPF, PESSOA_FJ) VALUES (:CLI, :NOME, "
                           ":FANTASIA, :ENDERECO, :ENDERECO, :BAIRRO, :BAIRRO, :CIDADE, :CIDADE, :ESTADO, :ESTADO, "
                           ":CEP, :CEP, :FONE, :EMAIL, :IE, :IM, '0', :CONTRIB, :DOC, :PESSOA)"),
            valores);
}

// Gives the local code of an NCM, registering it when it is new. The caller must not pass an empty
// NCM, which would be registered like any other.
QString TClassPortoSeguro::FRetornaClassificacaoFiscal(const QString& NCM)
{
    const QString codigo = primeiro(conexao_, QStringLiteral("SELECT FIRST 1 CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :N"),
                                    {{QStringLiteral("N"), NCM}});
    if (!codigo.isEmpty())
        return codigo;
    // The column takes four digits and completaZeros does not cut, so the code after 9999 would
    // come out as "10000". An empty table converts to 0 and passes.
    if (primeiro(conexao_, QStringLiteral("SELECT MAX(CODCLASFIS) FROM CLASFISC"), {}).toInt() >= 9999)
        throw Exception(QStringLiteral("Número de classificação fiscal excedeu a 9999."));
    // The NCM received fills both CODNBM and CODIGONCM, and the IPI rate starts at 0.
    return insereComProximoCodigo(conexao_, QStringLiteral("SELECT MAX(CODCLASFIS) FROM CLASFISC"), 4,
                                  [&](const QString& Codigo) {
                                      executa(conexao_,
                                              QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, "
                                                             "ALIQIPI, PISCONFRETIDO) VALUES (:C, :N, :N, 0, '1')"),
                                              {{QStringLiteral("C"), Codigo}, {QStringLiteral("N"), NCM}});
                                  });
}

// Writes a product to its register and then to the tables that hang on its code: the detail row,
// the service lists and the service type. The reference identifies the product, so importing it
// again updates the same rows. The code has to be known before the dependent rows are written,
// which is why the product itself comes first.
void TClassPortoSeguro::produto(const PortoCAPS::produto& P)
{
    QString codProd = primeiro(conexao_, QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :R"),
                               {{QStringLiteral("R"), P.cProd}});
    // The placeholder "0" matters because this value is part of the MATCHING key of
    // LISTASERVICOSNFSE and goes unchanged into the other service rows.
    const QString listaServico = P.codSubItemServico.isEmpty() ? QStringLiteral("0") : P.codSubItemServico;
    // Without an NCM the lookup is skipped, which avoids registering an empty classification.
    const QString clasFis = P.NCM.isEmpty() ? QString() : FRetornaClassificacaoFiscal(P.NCM);
    // Class "P" is stored as type "R" and any other class as "S", the type PGravaItensPedido tests
    // when it leaves services out.
    const bool servico = P.clas != QLatin1String("P");
    // Shared by the update and the insert so that both set the same columns; the names are the
    // parameters, not the columns.
    const QList<QPair<QString, QVariant>> colunas = {
        {QStringLiteral("DESCRICAO"), descricaoProduto(P.xProd)},
        {QStringLiteral("TIPOPROD"), servico ? QStringLiteral("S") : QStringLiteral("R")},
        {QStringLiteral("CST"), P.CST.trimmed().isEmpty() ? QStringLiteral("000") : P.CST},
        {QStringLiteral("VBC"), P.VBC},
        {QStringLiteral("PICMS"), P.pICMS},
        {QStringLiteral("ISS"), P.ISS},
        {QStringLiteral("UCOM"), P.uCom.left(6)},
        {QStringLiteral("UVEN"), P.uVen.left(6)},
        {QStringLiteral("FATOR"), P.vFator},
        {QStringLiteral("TFATOR"), P.tFator},
        {QStringLiteral("PRECO"), P.vUnVen},
        {QStringLiteral("CLASFIS"), clasFis},
        {QStringLiteral("CEST"), P.codCest},
    };
    const QString sets = QStringLiteral("DESCRICAO = :DESCRICAO, TIPOPROD = :TIPOPROD, CODTRIBUT00 = :CST, "
                                        "BASEICMSREG00 = :VBC, ALIQICMSREG00 = :PICMS, ALIQISS = :ISS, "
                                        "UNIDADEENT = :UCOM, UNIDADESAIDA = :UVEN, FATORCONVERSAO = :FATOR, "
                                        "MULTDIVIDE = :TFATOR, PRECO = :PRECO, CODCLASFIS = :CLASFIS, CODCEST = :CEST");
    // An update leaves REFERENCIA, ATIVO and DT_CADASTRO alone, so a product made inactive locally
    // stays so.
    if (!codProd.isEmpty()) {
        auto valores = colunas;
        valores.append({QStringLiteral("COD"), codProd});
        executa(conexao_, QStringLiteral("UPDATE PRODUTO SET ") + sets + QStringLiteral(" WHERE CODPROD = :COD"), valores);
    } else {
        // Codes starting with a letter are kept out of the maximum: "P00010" sorts after the
        // digits and converts to 0, which would restart the numbering at 1. With "000123" as the
        // highest the next is "000124".
        codProd = insereComProximoCodigo(
            conexao_,
            QStringLiteral("SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD NOT STARTING WITH 'P' AND CODPROD NOT "
                           "STARTING WITH 'S'"),
            6, [&](const QString& Codigo) {
                // Copied inside the lambda because it runs again for each code found taken, and
                // every try needs a list with just its own code.
                auto valores = colunas;
                valores.append({QStringLiteral("COD"), Codigo});
                valores.append({QStringLiteral("REF"), P.cProd});
                // The registration date is today's by the clock at midnight, not the movement
                // date.
                valores.append({QStringLiteral("HOJE"), QDateTime(QDate::currentDate(), QTime())});
                executa(conexao_,
                        QStringLiteral("INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, DT_CADASTRO, DESCRICAO, "
                                       "TIPOPROD, CODTRIBUT00, BASEICMSREG00, ALIQICMSREG00, ALIQISS, UNIDADEENT, "
                                       "UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE, PRECO, CODCLASFIS, CODCEST) VALUES "
                                       "(:COD, 'S', :REF, :HOJE, :DESCRICAO, :TIPOPROD, :CST, :VBC, :PICMS, :ISS, "
                                       ":UCOM, :UVEN, :FATOR, :TFATOR, :PRECO, :CLASFIS, :CEST)"),
                        valores);
            });
    }

    // The activity comes from the product's own service code, else from the default of the ECF
    // parameters for a service. Goods without a service code keep it empty and skip the service
    // lists below.
    QString atividade, descricaoAtividade;
    if (!P.codServico.isEmpty()) {
        atividade = P.codServico;
        descricaoAtividade = P.descServico;
    } else if (servico) {
        // Without a parameter record the activity stays empty even for a service.
        if (const auto paramecf = TParametrosBO::get(conexao_)->BuscaParamecf()) {
            atividade = paramecf->GetCodservicopadrao();
            descricaoAtividade = paramecf->GetDescricaoservico();
        }
    }
    // A CSOSN of three characters gets a leading zero, "102" becoming "0102"; other lengths are
    // stored as received. The row is written for goods too.
    executa(conexao_,
            QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                           "CODCSOSN, IMPORTADOPORTOSEGURO) VALUES (:COD, :ATIV, :LISTA, :CSOSN, 'S') MATCHING (CODPROD)"),
            {{QStringLiteral("COD"), codProd},
             {QStringLiteral("ATIV"), atividade},
             {QStringLiteral("LISTA"), listaServico},
             {QStringLiteral("CSOSN"), P.CSOSN.size() == 3 ? QStringLiteral("0") + P.CSOSN : P.CSOSN}});
    if (!atividade.isEmpty()) {
        // The municipality of the branch, reached through its city, places the activity; it is
        // empty when the branch has no matching city.
        const QString municipioFilial = primeiro(
            conexao_,
            QStringLiteral("SELECT C.CODMUNICIPIO FROM FILIAIS F JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE WHERE "
                           "F.CODEMPRESA = :E"),
            {{QStringLiteral("E"), codEmpresa_}});
        // The row belongs to the pair of activity and list code, not to the product: the last
        // product imported with the same pair sets its description and ISS rate.
        executa(conexao_,
                QStringLiteral("UPDATE OR INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                               "DESCRICAOATIVIDADE, ALIQUOTAISS, DESCRICAOLISTASERVICO, CODMUNICIPIO) VALUES (:ATIV, "
                               ":LISTA, :DESC, :ISS, :DESCLISTA, :MUN) MATCHING (CODIGOATIVIDADE, CODIGOLISTASERVICO)"),
                {{QStringLiteral("ATIV"), atividade},
                 {QStringLiteral("LISTA"), listaServico},
                 {QStringLiteral("DESC"), descricaoAtividade.left(160)},
                 {QStringLiteral("ISS"), P.ISS},
                 {QStringLiteral("DESCLISTA"), P.descSubItemServico},
                 {QStringLiteral("MUN"), municipioFilial}});
        // The municipality is part of this table's key, so nothing is written without it.
        if (!municipioFilial.isEmpty())
            executa(conexao_,
                    QStringLiteral("UPDATE OR INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                                   "CODIGOLISTASERVICO) VALUES (:COD, :MUN, :ATIV, :LISTA) MATCHING (CODPROD, "
                                   "CODMUNICIPIO)"),
                    {{QStringLiteral("COD"), codProd},
                     {QStringLiteral("MUN"), municipioFilial},
                     {QStringLiteral("ATIV"), atividade},
                     {QStringLiteral("LISTA"), listaServico}});
    }
    // Deleting first leaves exactly one row, '-1', however often the product is imported, and
    // replaces any service types it had.
    executa(conexao_, QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO WHERE CODPROD = :COD"), {{QStringLiteral("COD"), codProd}});
    executa(conexao_, QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES (:COD, '-1')"),
            {{QStringLiteral("COD"), codProd}});
}

// A card is identified by its type together with its number of instalments, so the same type in 1
// and in 3 instalments makes two rows.
void TClassPortoSeguro::cartao(const PortoCAPS::cartao& C)
{
    const QString codigo = primeiro(
        conexao_, QStringLiteral("SELECT FIRST 1 CODIGO FROM CARTCON WHERE NUMEROPARCELAS = :P AND TIPOCARTAO = :T"),
        {{QStringLiteral("P"), QString::number(C.parc)}, {QStringLiteral("T"), C.tipo}});
    // A known card has only its name refreshed; its brand, debit mark and other settings keep
    // their local values.
    if (!codigo.isEmpty()) {
        executa(conexao_, QStringLiteral("UPDATE CARTCON SET NOME = :N WHERE CODIGO = :C"),
                {{QStringLiteral("N"), C.xAdmin.left(40)}, {QStringLiteral("C"), codigo}});
        return;
    }
    // 3 is the catch-all for any type outside the listed letters, an empty one included.
    const int bandeira = C.tipo == QLatin1String("V") || C.tipo == QLatin1String("R") || C.tipo == QLatin1String("A")
                             ? 1
                         : C.tipo == QLatin1String("T") ? 2
                                                        : 3;
    // Zero instalments mark a debit card: type "V" with 0 is stored with BANDEIRA 1 and
    // CARTAODEBITO "S", type "T" with 3 with BANDEIRA 2 and "N". The code given is not needed
    // afterwards, so the result is dropped.
    insereComProximoCodigo(conexao_, QStringLiteral("SELECT MAX(CODIGO) FROM CARTCON"), 4, [&](const QString& Codigo) {
        executa(conexao_,
                QStringLiteral("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA, NUMEROPARCELAS, TIPOCARTAO, "
                               "CARTAODEBITO, IMPORTADOPORTOSEGURO) VALUES (:C, '1', :N, :B, :P, :T, :D, 'S')"),
                {{QStringLiteral("C"), Codigo},
                 {QStringLiteral("N"), C.xAdmin.left(40)},
                 {QStringLiteral("B"), bandeira},
                 {QStringLiteral("P"), int(C.parc)},
                 {QStringLiteral("T"), C.tipo},
                 {QStringLiteral("D"), C.parc == 0 ? QStringLiteral("S") : QStringLiteral("N")}});
    });
}
