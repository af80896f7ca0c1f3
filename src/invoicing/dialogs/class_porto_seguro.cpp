#include "invoicing/dialogs/class_porto_seguro.h"

#include "core/db/sql_connection.h"
#include "core/datas/relogio.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <QRegularExpression>

namespace classPortoSeguroDetalhe {

QString completaZeros(const QString& Texto, int Tamanho)
{
    return Texto.trimmed().rightJustified(Tamanho, QLatin1Char('0'));
}

}  // namespace classPortoSeguroDetalhe

using namespace classPortoSeguroDetalhe;

TClassPortoSeguro::TClassPortoSeguro(TSQLConnection* Conexao, QString CodEmpresa, QString DataMovimento)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa)), dataMovimento_(std::move(DataMovimento))
{
}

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

QString TClassPortoSeguro::PGeraCodigoCliente()
{
    const auto paracad = TParametrosBO::get(conexao_)->BuscaParacad();
    const QString prefixo =
        paracad && paracad->GetCodclienteemp() == QLatin1String("S") ? codEmpresa_ : QStringLiteral("00");
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = :E");
    q.ParamByName(QStringLiteral("E")).SetAsString(prefixo);
    q.Open();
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

int TClassPortoSeguro::FProximoCodigoPedido()
{
    // The generator's name is part of the statement's text: only a branch
    // code of two letters or digits makes one.
    static const QRegularExpression codigoValido(QStringLiteral("^[0-9A-Z]{2}$"));
    if (!codigoValido.match(codEmpresa_).hasMatch())
        throw Exception(QStringLiteral("Código de filial inválido: %1").arg(codEmpresa_));
    const QString gerador = QStringLiteral("GENPDV") + codEmpresa_;
    const auto avancar = [&](int Passo) {
        TSQLQuery g(conexao_);
        g.SQL() << QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(gerador).arg(Passo);
        g.Open();
        return static_cast<int>(g.Fields(0).AsInteger());
    };
    int n = avancar(1);
    int passos = 0;
    TSQLQuery q(conexao_);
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
    return passos > 0 ? avancar(passos) : n;
}

bool TClassPortoSeguro::FValidaNCMProdutos(const PortoCAPS::buscarDAV& Dados)
{
    if (!Dados.produto)
        return true;
    for (const PortoCAPS::produto& p : *Dados.produto)
        if (p.clas != QLatin1String("S") && p.NCM.isEmpty())
            throw Exception(QStringLiteral("Ao importar a O.S. da Porto Seguro foi identificado que o produto\r") + p.cProd
                            + QStringLiteral("-") + p.xProd
                            + QStringLiteral(" não possui o código de NCM cadastrado.\rFavor realizar a correção do "
                                             "cadastro no CapsWeb e em seguida importar novamente a O.S. para "
                                             "Emissão da NF-e."));
    return true;
}

bool TClassPortoSeguro::FGerarPedido(const PortoCAPS::buscarDAV& Dados, QString& CodPedido)
{
    QString codCliente;
    try {
        const QString documento = Dados.cliente ? Dados.cliente->CNPJ + Dados.cliente->CPF : QString();
        codCliente = FRetornaCodigoCliente(documento);
        PGravaCabecalhoPedido(Dados, codCliente, CodPedido);
        PGravaItensPedido(Dados, codCliente, CodPedido);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao processar pedido. Motivo: %1").arg(MensagemDe(e)));
    }
    if (!FPossuiItensPedido(codCliente, CodPedido))
        throw Exception(QStringLiteral("A ordem de serviço possui somente itens de serviço, o parâmetro da NFS-e, aba "
                                       "integração, \"Na emissão da nota fiscal desconsiderar item de serviço\", está "
                                       "habilitado."));
    return true;
}

void TClassPortoSeguro::PGravaCabecalhoPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                              QString& CodPedido)
{
    try {
        CodPedido = completaZeros(QString::number(FProximoCodigoPedido()), 8);
        const PortoCAPS::formPag pagamento = Dados.formpag.value_or(PortoCAPS::formPag{});
        const QDateTime data(QDate::fromString(dataMovimento_, QStringLiteral("dd/MM/yyyy")), QTime());
        TSQLQuery q(conexao_);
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
        q.ParamByName(QStringLiteral("H")).SetAsString(relogio::agora().toString(QStringLiteral("hh:mm")));
        q.ParamByName(QStringLiteral("O")).SetAsString(QStringLiteral("DAV:") + completaZeros(Dados.DAV, 8));
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir cabecalho do pedido. Motivo: %1").arg(MensagemDe(e)));
    }
}

void TClassPortoSeguro::PGravaItensPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente,
                                          const QString& CodPedido)
{
    const auto paranfse = TParametrosBO::get(conexao_)->BuscaParanfse(codEmpresa_);
    desconsiderarItemServicoNF_ = paranfse ? paranfse->GetDesconsideraritemserviconf() : QString();
    if (!Dados.produto)
        return;
    int idItem = 0;
    for (const PortoCAPS::produto& p : *Dados.produto) {
        if (p.xStatus == 2 || p.xStatus == 4)
            continue;
        QString codProd;
        try {
            TSQLQuery prod(conexao_);
            prod.SQL() << QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE REFERENCIA = :R");
            prod.ParamByName(QStringLiteral("R")).SetAsString(p.cProd);
            prod.Open();
            codProd = prod.FieldByName(QStringLiteral("CODPROD")).AsString();
            const QString tipoProd = prod.FieldByName(QStringLiteral("TIPOPROD")).AsString();
            prod.Close();
            if (tipoProd == QLatin1String("S") && desconsiderarItemServicoNF_ == QLatin1String("S"))
                continue;
            TSQLQuery q(conexao_);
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
            q.ParamByName(QStringLiteral("CST")).SetAsString(p.CST.trimmed().isEmpty() ? QStringLiteral("000") : p.CST);
            q.ParamByName(QStringLiteral("U")).SetAsString(p.uVen);
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(++idItem);
            // A line's discount is kept per unit; a line without quantity has none.
            q.ParamByName(QStringLiteral("DV")).SetAsFloat(p.qCom != 0 ? p.vDesc / p.qCom : 0);
            q.ExecSQL();
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Falha ao incluir produto %1 do pedido. Motivo: %2").arg(codProd, MensagemDe(e)));
        }
    }
}

bool TClassPortoSeguro::FPossuiItensPedido(const QString& CodCliente, const QString& CodPedido)
{
    if (desconsiderarItemServicoNF_ == QLatin1String("N"))
        return true;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                              "CODPEDIDO = :P AND CODCLIENTE = :C AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(codEmpresa_);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}
