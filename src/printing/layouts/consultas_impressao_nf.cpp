#include "printing/layouts/consultas_impressao_nf.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"

void TConsultasImpressaoNF::Abre(TCustomConnection* Conexao, TClientDataSet& Conjunto, const TCondicaoSQL& Consulta)
{
    TSQLQuery q(Conexao);
    q.SQL() << Consulta.Texto;
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    PCopiaQueryDataSet(q, Conjunto);
    Conjunto.First();
}

int TConsultasImpressaoNF::PaginasDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT MAX(PAGINA) AS PAGINAS FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    q.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    q.Open();
    return q.FieldByName(QStringLiteral("PAGINAS")).AsInteger();
}

TCondicaoSQL TConsultasImpressaoNF::Tabela(const QString& Tabela)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM ") + Tabela.toUpper());
}

TCondicaoSQL TConsultasImpressaoNF::Cliente(const QString& CodCliente)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCodCliente"),
                        {{QStringLiteral("PCodCliente"), CodCliente}});
}

TCondicaoSQL TConsultasImpressaoNF::Nota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    QString sql = QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF");
    QList<QPair<QString, QVariant>> params{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                           {QStringLiteral("NUMNF"), NumNF}};
    if (!Serie.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND SERIE = :SERIE");
        params << qMakePair(QStringLiteral("SERIE"), QVariant(Serie));
    }
    return TCondicaoSQL(sql, params);
}

TCondicaoSQL TConsultasImpressaoNF::Transportadora(const QString& CodTransp)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM TRANSPT WHERE CODTRANSPT = :CODTRANSPT"),
                        {{QStringLiteral("CODTRANSPT"), CodTransp}});
}

TCondicaoSQL TConsultasImpressaoNF::ItensDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return TCondicaoSQL(
        QStringLiteral("SELECT * FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNF}, {QStringLiteral("SERIE"), Serie}});
}

TCondicaoSQL TConsultasImpressaoNF::Pedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, '') <> 'X'"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

TCondicaoSQL TConsultasImpressaoNF::Orcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODORC"), CodOrc}});
}

TCondicaoSQL TConsultasImpressaoNF::ItensDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N'"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

TCondicaoSQL TConsultasImpressaoNF::DescricoesDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

TCondicaoSQL TConsultasImpressaoNF::ComplementoDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                      const QString& Serie)
{
    return TCondicaoSQL(
        QStringLiteral("SELECT * FROM COMPLNF WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNF}, {QStringLiteral("SERIE"), Serie}});
}

TCondicaoSQL TConsultasImpressaoNF::CondicaoPagamento(const QString& CodPrazo)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                        {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

TCondicaoSQL TConsultasImpressaoNF::Produto(const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCodProd"),
                        {{QStringLiteral("PCodProd"), CodProd}});
}

TCondicaoSQL TConsultasImpressaoNF::EstoqueDaGrade(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                       "AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODGRADE"), CodGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::ItensDaPagina(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                                  bool ComDescricao, bool ComProduto, const QString& Filtro,
                                                  int Pagina, int Ordem)
{
    QString sql = QStringLiteral("SELECT NFSAIDI.*");
    if (ComDescricao)
        sql += QStringLiteral(", PRODUTO.DESCRICAO");
    sql += QStringLiteral(" FROM NFSAIDI");
    if (ComDescricao || ComProduto)
        sql += QStringLiteral(" LEFT JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD");
    sql += QStringLiteral(" WHERE NFSAIDI.CODEMPRESA = :CODEMPRESA AND NFSAIDI.NUMNF = :NUMNF AND NFSAIDI.SERIE = :SERIE");
    sql += Filtro;
    if (Pagina > 0)
        sql += QStringLiteral(" AND NFSAIDI.PAGINA = :PAGINA");
    if (Ordem == 1)
        sql += QStringLiteral(" ORDER BY NFSAIDI.CODPROD");
    else if (Ordem == 2)
        sql += QStringLiteral(" ORDER BY PRODUTO.DESCRICAO");
    QList<QPair<QString, QVariant>> params{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                           {QStringLiteral("NUMNF"), NumNF},
                                           {QStringLiteral("SERIE"), Serie}};
    if (Pagina > 0)
        params << qMakePair(QStringLiteral("PAGINA"), QVariant(Pagina));
    return TCondicaoSQL(sql, params);
}

TCondicaoSQL TConsultasImpressaoNF::FormaPagamento(const QString& CodForma)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM FORPGTO WHERE CODFORMA = :CODFORMA"),
                        {{QStringLiteral("CODFORMA"), CodForma}});
}

TCondicaoSQL TConsultasImpressaoNF::DescricoesDosPedidosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie, const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("SELECT P.* FROM NFEPEDI N JOIN PRDNCAD P ON P.CODEMPRESA = N.CODEMPRESA "
                                       "AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODPEDIDO = N.CODPEDIDO "
                                       "WHERE N.CODEMPRESA = :CODEMPRESA AND N.NUMNF = :NUMNF AND N.SERIE = :SERIE "
                                       "AND P.CODPROD = :CODPROD"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMNF"), NumNF},
                         {QStringLiteral("SERIE"), Serie},
                         {QStringLiteral("CODPROD"), CodProd}});
}

TCondicaoSQL TConsultasImpressaoNF::GradeDoProduto(const QString& CodProd, const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::Grade(const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM GRADE WHERE CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODGRADE"), CodGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::SubGrade(int Divisao, const QString& CodSubGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM SUBGRADE WHERE TIPODIVISAO = :DIVISAO AND CODSUBGRADE = :CODSUBGRADE"),
                        {{QStringLiteral("DIVISAO"), Divisao}, {QStringLiteral("CODSUBGRADE"), CodSubGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::ProdutoDoCliente(const QString& CodProd, const QString& Status)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODCLIENTE WHERE CODPROD = :CODPROD AND CODCLIENTE_STATUS = :STATUS"),
                        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("STATUS"), Status}});
}

TCondicaoSQL TConsultasImpressaoNF::Unidade(const QString& Unidade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM UNIDADES WHERE UNIDADE = :UNIDADE"),
                        {{QStringLiteral("UNIDADE"), Unidade}});
}

double TConsultasImpressaoNF::SomaItens(TCustomConnection* Conexao, const QString& Soma, const QString& Filtro,
                                        const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    QString sql = QStringLiteral("SELECT SUM(") + Soma
                  + QStringLiteral(") AS TOTAL FROM NFSAIDI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                                   "WHERE I.CODEMPRESA = :CODEMPRESA AND I.NUMNF = :NUMNF AND I.SERIE = :SERIE");
    if (!Filtro.isEmpty())
        sql += QStringLiteral(" AND ") + Filtro;
    TSQLQuery q(Conexao);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    q.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
}

QStringList TConsultasImpressaoNF::LotesDoKit(TCustomConnection* Conexao, const QString& CodEmpresa,
                                              const QString& TipoPedido, const QString& CodPedido,
                                              const QString& CodKit)
{
    QStringList lotes;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT B.LOTE FROM BAIXANF B JOIN PRODUTO P ON P.CODPROD = B.CODPROD "
                              "WHERE B.CODEMPRESA = :CODEMPRESA AND B.TIPOPEDIDO = :TIPOPEDIDO "
                              "AND B.CODPEDIDO = :CODPEDIDO AND B.CODKIT = :CODKIT");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    q.ParamByName(QStringLiteral("CODKIT")).Value = CodKit;
    q.Open();
    for (; !q.Eof(); q.Next())
        lotes << q.FieldByName(QStringLiteral("LOTE")).AsString();
    return lotes;
}

QString TConsultasImpressaoNF::PedidoDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                            const QString& NumNF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE "
                              "AND NUMNF = :NUMNF");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    q.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
}

QList<TConsultasImpressaoNF::TLote> TConsultasImpressaoNF::LotesDoDocumento(TCustomConnection* Conexao, bool Baixa,
                                                                          const QString& CodEmpresa,
                                                                          const QString& Documento,
                                                                          const QString& CodProd)
{
    TSQLQuery q(Conexao);
    if (Baixa) {
        q.SQL() << QStringLiteral("SELECT M.CODLOTE, M.QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE FROM LOTEMOVBAIXA M "
                                  "LEFT JOIN LOTES L ON L.CODEMPRESA = M.CODEMPRESA AND L.CODLOTE = M.CODLOTE "
                                  "AND L.CODPROD = M.CODPROD WHERE M.CODEMPRESA = :CODEMPRESA AND M.TIPOMOV = '51' "
                                  "AND M.DOCUMENTO = :DOCUMENTO AND M.CODPROD = :CODPROD");
    } else {
        q.SQL() << QStringLiteral("SELECT CODLOTE, QUANTIDADE, DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE "
                                  "CODEMPRESA = :CODEMPRESA AND TIPOMOV = '01' AND DOCUMENTO = :DOCUMENTO "
                                  "AND CODPROD = :CODPROD");
    }
    q.ParamByName(QStringLiteral("DOCUMENTO")).Value = Documento;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.Open();
    QList<TLote> lotes;
    for (; !q.Eof(); q.Next())
        lotes.append({q.FieldByName(QStringLiteral("CODLOTE")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("DT_FABRICACAO")).AsString(),
                      q.FieldByName(QStringLiteral("DT_VALIDADE")).AsString()});
    return lotes;
}

QList<QPair<QString, QString>> TConsultasImpressaoNF::PedidosDaNota(TCustomConnection* Conexao,
                                                                    const QString& CodEmpresa, const QString& NumNF,
                                                                    const QString& Serie)
{
    QList<QPair<QString, QString>> pedidos;
    TSQLQuery n(Conexao);
    n.SQL() << QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNF = :NUMNF AND SERIE = :SERIE");
    n.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    n.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    n.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    n.Open();
    for (; !n.Eof(); n.Next())
        pedidos.append({n.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                        n.FieldByName(QStringLiteral("CODPEDIDO")).AsString()});
    return pedidos;
}

QStringList TConsultasImpressaoNF::SeriesDoDocumento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& TipoMov, const QString& Documento,
                                                     const QString& CodProd)
{
    QStringList numeros;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV "
                              "AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOMOV")).Value = TipoMov;
    q.ParamByName(QStringLiteral("DOCUMENTO")).Value = Documento;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.Open();
    for (; !q.Eof(); q.Next())
        numeros << q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed();
    return numeros;
}

QList<TConsultasImpressaoNF::TPermuta> TConsultasImpressaoNF::PermutasDoPedido(TCustomConnection* Conexao,
                                                                             const QString& CodEmpresa,
                                                                             const QString& TipoPedido,
                                                                             const QString& CodPedido,
                                                                             const QString& CodProd)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT C.NUMSERIE, C.VALORUSADO, P.DESCRICAO FROM CTPERMU C LEFT JOIN PRODUTO P "
                              "ON P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = "
                              ":TIPOPEDIDO AND C.CODPEDIDO = :CODPEDIDO AND C.CODPRODNOVO = :CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.Open();
    QList<TPermuta> permutas;
    for (; !q.Eof(); q.Next())
        permutas.append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString(),
                         q.FieldByName(QStringLiteral("VALORUSADO")).AsFloat(),
                         q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    return permutas;
}

std::optional<QList<int>> TConsultasImpressaoNF::PrazosDaCondicao(TCustomConnection* Conexao, const QString& CodPrazo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CodP");
    q.ParamByName(QStringLiteral("CodP")).Value = CodPrazo;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    QList<int> prazos{0};
    for (int i = 1; i <= 7; ++i)
        prazos << q.FieldByName(QStringLiteral("PRAZO%1").arg(i)).AsInteger();
    return prazos;
}

std::optional<QList<TConsultasImpressaoNF::TParcela>> TConsultasImpressaoNF::ParcelasDoPedido(
    TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM PARCPEDC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                              "AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    QList<TParcela> parcelas;
    for (int i = 1; i <= 24; ++i) {
        const QString ii = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        TParcela p;
        p.Valor = q.FieldByName(QStringLiteral("VLRPARC") + ii).AsFloat();
        TField& venc = q.FieldByName(QStringLiteral("VENCPARC") + ii);
        p.SemVencimento = venc.IsNull();
        if (!p.SemVencimento)
            p.Vencimento = venc.AsString();
        parcelas << p;
    }
    return parcelas;
}

std::optional<QPair<QString, QString>> TConsultasImpressaoNF::PrimeiroPedidoDaNota(TCustomConnection* Conexao,
                                                                                   const QString& CodEmpresa,
                                                                                   const QString& NumNF,
                                                                                   const QString& Serie)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO FROM NFEPEDI "
                              "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMNF")).Value = NumNF;
    q.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                     q.FieldByName(QStringLiteral("CODPEDIDO")).AsString());
}

QString TConsultasImpressaoNF::PrimeiraNotaDoPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& TipoPedido, const QString& CodPedido,
                                                    const QString& Serie)
{
    TSQLQuery doPedido(Conexao);
    doPedido.SQL() << QStringLiteral("SELECT NUMNF FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                     ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND SERIE = :SERIE ORDER BY NUMNF");
    doPedido.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    doPedido.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    doPedido.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    doPedido.ParamByName(QStringLiteral("SERIE")).Value = Serie;
    doPedido.Open();
    return doPedido.Eof() ? QString() : doPedido.FieldByName(QStringLiteral("NUMNF")).AsString();
}

TCondicaoSQL TConsultasImpressaoNF::ReceberDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                                       "ORDER BY DT_VENCIMENTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

double TConsultasImpressaoNF::DinheiroDoEncerramento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery encefat(Conexao);
    encefat.SQL() << QStringLiteral("SELECT VLRDINHEIRO FROM ENCEFAT WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                    ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    encefat.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    encefat.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    encefat.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    encefat.Open();
    return encefat.Eof() ? 0 : encefat.FieldByName(QStringLiteral("VLRDINHEIRO")).AsFloat();
}
