#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/vendedor.h"
#include "model/pedidos/parceiros/vendedor_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

#include <QStringList>

namespace {

const char* const kDaoNfsaidc = "TNfsaidcDao";

QString serieGravadaNota(const QString& Serie)
{
    return TFuncoes::ConverterSerieNF(Serie, true);
}

bool temLinha(TSQLQuery& Query)
{
    Query.Open();
    const bool tem = !Query.Eof();
    Query.Close();
    return tem;
}

}  // namespace

TNfsaidcDao::TNfsaidcDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")}),
      conexao_(Conexao),
      filiais_(std::make_unique<TFiliaisDao>(Conexao)),
      clientes_(std::make_unique<TClienteDao>(Conexao)),
      vendedores_(std::make_unique<TVendedorDaoImpl>(Conexao)),
      itens_(std::make_unique<TNfsaidiDao>(Conexao))
{
}

TNfsaidcDao::~TNfsaidcDao() = default;

void TNfsaidcDao::completa(TNfsaidc& Nota, bool SerieNumerica, bool CarregarItens)
{
    if (!Nota.GetCodempresa().isEmpty())
        Nota.SetFilial(filiais_->Busca(Nota.GetCodempresa()));
    if (SerieNumerica)
        Nota.SetSerie(TFuncoes::ConverterSerieNF(Nota.GetSerie(), false));
    if (!Nota.GetCodcliente().isEmpty())
        Nota.SetCliente(clientes_->RetornaCliente(Nota.GetCodcliente()));
    if (!Nota.GetCodvendedor().isEmpty())
        Nota.SetVendedor(vendedores_->RetornaVendedor(Nota.GetCodvendedor()));
    if (CarregarItens)
        Nota.SetItens(itens_->RetornaItensDaNota(Nota));
}

std::shared_ptr<TNfsaidc> TNfsaidcDao::Busca(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                             bool CarregarItens)
{
    std::shared_ptr<TNfsaidc> nota = Primeiro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNf}, {QStringLiteral("SERIE"), Serie}}));
    if (nota)
        completa(*nota, true, CarregarItens);
    return nota;
}

std::shared_ptr<TNfsaidc> TNfsaidcDao::BuscaPorFiltro(const TCondicaoSQL& Filtro, bool CarregarItens)
{
    std::shared_ptr<TNfsaidc> nota = Primeiro(Filtro);
    if (!nota)
        return nullptr;
    nota->SetResultadoRecalculo(QStringLiteral("N"));
    nota->SetMotivoFalhaRecalculo({});
    completa(*nota, true, CarregarItens);
    return nota;
}

std::shared_ptr<TColNfsaidc> TNfsaidcDao::lista(TSQLQuery& Query, bool CarregarItens, bool Substituicao)
{
    std::shared_ptr<TColNfsaidc> notas;
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        auto nota = std::shared_ptr<TNfsaidc>(l.Novo<TNfsaidc>());
        if (Substituicao) {
            // The first two columns are the order of the replacing invoice;
            // the header's own order columns come after them.
            nota->SetCodpedido(Query.Fields(0).AsString());
            nota->SetTipopedido(Query.Fields(1).AsString());
            nota->SetCodpedidoDocurecQvd({});
            nota->SetTipopedidoDocurecQvd({});
            nota->SetPossuiItemFinanceiro(0);
        }
        if (!notas)
            notas = std::make_shared<TColNfsaidc>();
        notas->Add(std::move(nota));
        return true;
    });
    if (notas) {
        for (const auto& nota : notas->Itens())
            completa(*nota, false, CarregarItens);
    }
    return notas;
}

std::shared_ptr<TColNfsaidc> TNfsaidcDao::RetornaNotas(const TCondicaoSQL& Filtro, bool CarregarItens, bool Distinto)
{
    const QString base = Distinto ? QStringLiteral("SELECT DISTINCT NFSAIDC.* FROM NFSAIDC")
                                  : QStringLiteral(" Select * From Nfsaidc ");
    return lista(Consulta(ComCondicao(base, Filtro), Filtro), CarregarItens, false);
}

std::shared_ptr<TColNfsaidc> TNfsaidcDao::RetornaNotasSubstituicao(const TCondicaoSQL& Filtro, bool CarregarItens)
{
    const QString base = QStringLiteral(
        "SELECT DISTINCT "
        "(SELECT FIRST 1 S.CODPEDIDO FROM NFSAIDC S WHERE S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF "
        "AND S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) AS CODPEDIDO, "
        "(SELECT FIRST 1 S.TIPOPEDIDO FROM NFSAIDC S WHERE S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF "
        "AND S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) AS TIPOPEDIDO, "
        "NFSAIDC.* FROM NFSAIDC");
    return lista(Consulta(ComCondicao(base, Filtro), Filtro), CarregarItens, true);
}

bool TNfsaidcDao::Inserir(TNfsaidc& Nota)
{
    Nota.CopiaCodigos();
    try {
        InserirModelo(&Nota);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoNfsaidc, e);
    }
    return true;
}

bool TNfsaidcDao::Alterar(TNfsaidc& Nota)
{
    // Found by the key the insert wrote; the key columns are set to those
    // same values, so only the rest changes.
    Nota.CopiaCodigos();
    try {
        AtualizarModelo(&Nota);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoNfsaidc, e);
    }
    return true;
}

bool TNfsaidcDao::AtualizaNumeroOrdemContabil(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                              const QString& NumeroOrdemContabil)
{
    try {
        // The issuer stores the series as billed ("1"), other writers in the
        // stored form ("01"): either finds the invoice.
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE NFSAIDC SET NFSAIDC.NUMORDCTB = :PNUMORDCTB "
                                               "WHERE NFSAIDC.CODEMPRESA = :PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF "
                                               "AND (NFSAIDC.SERIE = :PSERIE OR NFSAIDC.SERIE = :PSERIEDIGITADA)"),
                                TCondicaoSQL({}, {{QStringLiteral("PNUMORDCTB"), NumeroOrdemContabil},
                                                  {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("PNUMNF"), NumNf},
                                                  {QStringLiteral("PSERIE"), serieGravadaNota(Serie)},
                                                  {QStringLiteral("PSERIEDIGITADA"), Serie}}));
        q.ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoNfsaidc, e);
    }
    return true;
}

int TNfsaidcDao::RetornaUltimoNumero(const QString& CodEmpresa, const QString& Serie)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(NUMNF) AS NUMNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND SERIE = :PSERIE"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("PSERIE"), serieGravadaNota(Serie)}}));
    q.Open();
    const QString maior = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NUMNF")).AsString().trimmed();
    q.Close();
    bool ok = false;
    const int numero = maior.toInt(&ok);
    return ok ? numero : 0;
}

bool TNfsaidcDao::ExisteSaldoCredor(const QString& CodEmpresa, const QString& NumNf, const QString& CodCliente,
                                    const QString& Serie)
{
    return temLinha(Consulta(QStringLiteral("SELECT NFSAIDC.NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                            "AND NUMNF = :NUMNF AND CODCLIENTE = :CODCLIENTE AND SERIE = :SERIE "
                                            "AND NFSAIDC.TIPOSALDOCREDOR = 1"),
                             TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                               {QStringLiteral("NUMNF"), NumNf},
                                               {QStringLiteral("CODCLIENTE"), CodCliente},
                                               {QStringLiteral("SERIE"), Serie}})));
}

bool TNfsaidcDao::ExisteNotaParaDevolucao(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                          const QString& CodGrade, const QString& CodEmpresa,
                                          const QString& CodCliente, bool QualquerCliente, const QString& Tipo)
{
    QString sql = QStringLiteral("SELECT DISTINCT NFSAIDC.CODOPER FROM NFSAIDC "
                                 "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA "
                                 "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND NFSAIDI.SERIE = NFSAIDC.SERIE "
                                 "WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                 "AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)}});
    if (!CodProd.trimmed().isEmpty() && !CodGrade.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE");
        valores.Parametros.append({QStringLiteral("CODPROD"), CodProd});
        valores.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
    }
    if (!QualquerCliente) {
        sql += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :CODCLIENTE");
        valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    // An own invoice ("NP") must come from an operation of type 'A'.
    const bool propria = Tipo.trimmed() == QLatin1String("NP");
    return algumaOperacao(Consulta(sql, valores), [propria](const TCdoperc* Operacao) {
        return !propria || (Operacao && Operacao->GetTpoperacao() == QLatin1String("A"));
    });
}

bool TNfsaidcDao::algumaOperacao(TSQLQuery& Query, const std::function<bool(const TCdoperc*)>& Aceita)
{
    QStringList codigos;
    Query.Open();
    while (!Query.Eof()) {
        codigos << Query.Fields(0).AsString();
        Query.Next();
    }
    Query.Close();
    TCdopercDaoImpl operacoes(conexao_);
    for (const QString& codigo : codigos) {
        if (Aceita(operacoes.BuscaPorCodigo(codigo).get()))
            return true;
    }
    return false;
}

double TNfsaidcDao::RetornaQuantidadeFaturada(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                              const QString& CodGrade, const QString& CodEmpresa,
                                              const QString& CodCliente, bool QualquerCliente, int IdItem)
{
    QString sql = QStringLiteral("SELECT SUM(NFSAIDI.QUANTIDADE) AS QUANTIDADE FROM NFSAIDC "
                                 "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA "
                                 "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND NFSAIDI.SERIE = NFSAIDC.SERIE "
                                 "WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                 "AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE "
                                 "AND NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNf},
                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("CODGRADE"), CodGrade}});
    if (!QualquerCliente) {
        sql += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :CODCLIENTE");
        valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    if (IdItem > 0) {
        sql += QStringLiteral(" AND NFSAIDI.ID_ITEM = :ID_ITEM");
        valores.Parametros.append({QStringLiteral("ID_ITEM"), IdItem});
    }
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

bool TNfsaidcDao::ehDevolucao(bool Venda, const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                              const QString& Serie)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NFSAIDC.CODOPER FROM NFSAIDC WHERE NFSAIDC.CANCELADO <> 'S' "
                                           "AND NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF "
                                           "AND NFSAIDC.SERIE = :SERIE AND NFSAIDC.CODCLIENTE = :CODCLIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("NUMNF"), NumNf.right(8)},
                                              {QStringLiteral("SERIE"), serieGravadaNota(Serie)},
                                              {QStringLiteral("CODCLIENTE"), CodCliente}}));
    return algumaOperacao(q, [Venda](const TCdoperc* Operacao) {
        return Operacao && (Venda ? Operacao->GetDevvenda() : Operacao->GetDevcmp()) == QLatin1String("S");
    });
}

bool TNfsaidcDao::EhNotaDevolucaoVenda(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                                       const QString& Serie)
{
    return ehDevolucao(true, CodCliente, CodEmpresa, NumNf, Serie);
}

bool TNfsaidcDao::EhNotaDevolucaoCompra(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                                        const QString& Serie)
{
    return ehDevolucao(false, CodCliente, CodEmpresa, NumNf, Serie);
}

QString TNfsaidcDao::RetornaNotaSubstitutaSVC(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TComplnfeDao complementos(conexao_);
    std::unique_ptr<TComplnfe> complemento = complementos.RetornarComplnfe(CodEmpresa, NumNf, Serie);
    if (!complemento || complemento->Getnfsubstituidasvc() != 1)
        return {};
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE NFSAIDC.NUMNFSUBSTITUIDA = :NUMNFSUBSTITUIDA "
                                           "AND NFSAIDC.SERIENFSUBSTITUIDA = :SERIENFSUBSTITUIDA "
                                           "AND NFSAIDC.CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("NUMNFSUBSTITUIDA"), complemento->GetNumnf()},
                                              {QStringLiteral("SERIENFSUBSTITUIDA"), complemento->GetSerie()},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    q.Open();
    QString nota;
    if (!q.Eof())
        nota = q.FieldByName(QStringLiteral("NUMNF")).AsString() + QLatin1Char('-')
               + q.FieldByName(QStringLiteral("SERIE")).AsString();
    q.Close();
    return nota;
}

bool TNfsaidcDao::ExisteNotaDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                     QString& Nota)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE NFSAIDC.CODPEDIDO = :CODPEDIDO "
                                               "AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO AND NFSAIDC.CODEMPRESA = :CODEMPRESA "
                                               "AND COALESCE(CANCELADO, 'N') <> 'S'"),
                                TCondicaoSQL({}, {{QStringLiteral("CODPEDIDO"), CodPedido},
                                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                                  {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        q.Open();
        const bool existe = !q.Eof();
        if (existe)
            Nota = q.FieldByName(QStringLiteral("NUMNF")).AsString() + QStringLiteral(", Série: ")
                   + q.FieldByName(QStringLiteral("SERIE")).AsString();
        q.Close();
        return existe;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível verificar se existe uma Nota Fiscal autorizada vinculada a "
                                       "esse pedido.\rMotivo: ")
                        + MensagemDe(e));
    }
}

bool TNfsaidcDao::RetornaNotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      QString& NumNf, QString& Serie)
{
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE FROM NFSAIDC "
                                               "WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO "
                                               "AND NFSAIDC.CODPEDIDO = :CODPEDIDO"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa.trimmed()},
                                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido.trimmed()},
                                                  {QStringLiteral("CODPEDIDO"), CodPedido.trimmed()}}));
        q.Open();
        const bool existe = !q.Eof();
        if (existe) {
            NumNf = q.FieldByName(QStringLiteral("NUMNF")).AsString();
            Serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
        }
        q.Close();
        return existe;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao retornar o número da nota."), e);
    }
}

std::unique_ptr<TColDocumentoOrigem> TNfsaidcDao::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // The return rows are summed per invoice line before they meet the
    // lines: a line returned in several rows is counted once.
    // The operation types come from the parameters layer: the invoices of a
    // known type, those of type "A" (a producer's note) told apart.
    TCdopercDaoImpl operacoes(conexao_);
    TCondicaoSQL valores = Condicao;
    const QString tiposA = ListaEmParametros(QStringLiteral("OPERA"),
                                             operacoes.Codigos(TCondicaoSQL(QStringLiteral("TPOPERACAO = 'A'"))), valores);
    const QString tipos = ListaEmParametros(QStringLiteral("OPER"), operacoes.Codigos(TCondicaoSQL()), valores);
    const QString base = QStringLiteral(
        "SELECT CASE WHEN NFSAIDC.MODELO = '65' THEN 'NC' "
        "WHEN COALESCE(NFSAIDC.MODELO, '') IN ('', '55') AND NFSAIDC.CODOPER IN %1 THEN 'NP' "
        "ELSE 'NF' END AS TIPO, CLIENTE.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, NFSAIDC.TIPOPEDIDO, "
        "NFSAIDC.CODPEDIDO, NFSAIDC.SERIE AS COMPLDOCFISCAL, NFSAIDC.NUMNF AS DOCUMENTO, NFSAIDC.DT_EMISSAO AS DATA, "
        "SUM(NFSAIDI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM NFSAIDC\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
        "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.SERIE = NFSAIDC.SERIE "
        "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = NFSAIDC.CODEMPRESA AND PID.DOCTOORIGEM = NFSAIDC.NUMNF "
        "AND PID.COMPDOCTOORIGEM = NFSAIDC.SERIE AND PID.CODPROD = NFSAIDI.CODPROD "
        "AND PID.CODGRADE = NFSAIDI.CODGRADE AND PID.ID_ITEMORIGEM = NFSAIDI.ID_ITEM\n"
        "INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND PEDIDOC.CODPEDIDO = NFSAIDC.CODPEDIDO "
        "AND PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND NFSAIDC.CODOPER IN %2")
                             .arg(tiposA, tipos);
    const QString sql = ComCondicao(base, Condicao) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7, 8\nORDER BY 8, 7");
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery& Linha) {
        const QString tipo = Linha.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        Doc.SetDescricao(tipo == QLatin1String("NC")   ? QStringLiteral("NFC-E")
                         : tipo == QLatin1String("NP") ? QStringLiteral("Nota Fiscal Própria")
                                                       : QStringLiteral("Nota Fiscal"));
        Doc.SetSerie(TFuncoes::ConverterSerieNF(Doc.GetSerie(), false));
        Doc.SetTipoDocumentoPedido(tipo == QLatin1String("NC") ? tiposPedido::tdNFCe : tiposPedido::tdNenhum);
    });
}
