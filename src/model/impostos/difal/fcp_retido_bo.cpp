#include "model/impostos/difal/fcp_retido_bo.h"

#include "core/datas/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/lista_inconsistencias.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais_dao.h"

TFCPRetidoBO::TFCPRetidoBO(TSQLConnection* Conexao, const QString& CodEmpresa) : conexao_(Conexao), filial_(CodEmpresa)
{
}

bool TFCPRetidoBO::FFCPRetidoUltimaEntrada(const QString& CodProd, const QString& CodGrade)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "SELECT FIRST 1 "
            "CASE WHEN COALESCE(I.QTDUNIDSAIDA, 0) = 0 THEN 0 ELSE I.VLRBASEICMS / I.QTDUNIDSAIDA END "
            "AS BASERETIDO, "
            "CASE WHEN COALESCE(I.QTDUNIDSAIDA, 0) = 0 THEN 0 ELSE I.VALORFCPST / I.QTDUNIDSAIDA END "
            "AS VALORANTERIOR "
            "FROM NFENTRC C JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA AND I.CODFORNEC = C.CODFORNEC "
            "AND I.NUMERONF = C.NUMERONF "
            "WHERE C.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE "
            "AND I.VALORFCPST > 0 AND C.DT_ENTRADA <= :DataEntrada "
            "ORDER BY C.DT_ENTRADA DESC");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial_);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
        q.ParamByName(QStringLiteral("DataEntrada"))
            .SetAsDateTime(QDateTime(relogio::agora().date(), QTime(23, 59, 59)));
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("BASERETIDO")).AsFloat() > 0 &&
               q.FieldByName(QStringLiteral("VALORANTERIOR")).AsFloat() > 0;
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Houve um erro ao pesquisar o FCP da última nota."));
    }
}

bool TFCPRetidoBO::temAliquota(const QString& CodProd, const QString& CodOper)
{
    if (TAliquotaFCPDao(conexao_).RetornarAliquota(CodProd, uf_) != 0)
        return true;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(TUF.ALIQFCP, 0) AS ALIQFCP FROM PERFILIMPOSTO P "
                              "JOIN PERFILIMPOSTO_TRIBUTACAO_UF TUF ON TUF.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_FILIAL F ON F.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_ITENS I ON I.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_OPERACAO O ON O.ID_PERFILIMPOSTO = P.ID "
                              "WHERE P.ATIVO = 1 AND TUF.UF = :UF AND F.CODEMPRESA = :CODEMPRESA "
                              "AND I.CODPROD = :CODPROD AND O.CODOPER = :CODOPER");
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf_);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial_);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODOPER")).SetAsString(CodOper);
    q.Open();
    for (; !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("ALIQFCP")).AsFloat() != 0)
            return true;
    return false;
}

void TFCPRetidoBO::Examinar(const TVendaNF& Venda, const QString& CodOper)
{
    try {
        if (uf_.isEmpty()) {
            TFiliaisDao(conexao_).RetornaEstado(filial_, uf_);
            uf_ = uf_.trimmed();
        }
        if (!Venda.vItens)
            return;
        for (const auto& item : Venda.vItens->Itens()) {
            const auto& produto = item->GetProduto();
            if (!produto || produto->GetSubstrib() != QLatin1String("S") || examinados_.contains(produto->GetCodprod()))
                continue;
            const QString cod = produto->GetCodprod();
            examinados_.insert(cod);
            if (FFCPRetidoUltimaEntrada(cod, item->GetCodGrade()) && !temAliquota(cod, CodOper))
                linhas_ << cod + QStringLiteral(" - ") + produto->GetDescricao();
        }
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Houve um problema ao verificar se existe alíquota FCP nos produtos."));
    }
}

QStringList TFCPRetidoBO::Linhas() const
{
    QStringList l = linhas_;
    l.sort();
    return l;
}

QString TFCPRetidoBO::Mensagem(const QString& Quebra) const
{
    return QStringLiteral("Foram encontrados valores de FCP retido em notas fiscais de entrada de alguns produtos e "
                          "não foi localizada alíquota de FCP no cadastro destes produtos correspondente à UF <") +
           uf_ + QStringLiteral(">.") + Quebra +
           QStringLiteral("Para efetuar essa alteração, insira a alíquota no cadastro de produto na aba \"Dados "
                          "Tributários -> ICMS/Substituição Tributária -> Alíquota FCP\". Caso utilize Perfil de "
                          "Imposto, insira a alíquota na rotina \"Cadastros -> Produtos -> Dados Tributários -> "
                          "Perfil de Imposto -> aba Tributações\".");
}

void TFCPRetidoBO::AdicionaInconsistencias(const QString& Quebra) const
{
    const QString mensagem = Mensagem(Quebra);
    for (const QString& l : Linhas())
        listaInconsistencias::Adicionar(l.left(6), l.mid(9), QStringLiteral("Alíquota de FCP não cadastrada."),
                                        mensagem, 1);
}
