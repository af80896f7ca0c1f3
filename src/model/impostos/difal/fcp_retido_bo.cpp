/*
 * Examinar walks a document's items and keeps a line for each substitution-tax product whose last
 * purchase carried retained FCP while no rate turns up for the branch's state. The state is read
 * on the first call, and both the products seen and the lines build up over later calls on the
 * same object. Linhas, Mensagem and AdicionaInconsistencias only read what Examinar left, so it
 * has to run first.
 */
#include "model/impostos/difal/fcp_retido_bo.h"

#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/impostos/difal/consultas_fcp.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/perfil/consultas_perfil_imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais_dao.h"

TFCPRetidoBO::TFCPRetidoBO(TSQLConnection* Conexao, const QString& CodEmpresa) : conexao_(Conexao), filial_(CodEmpresa)
{
}

bool TFCPRetidoBO::FFCPRetidoUltimaEntrada(const QString& CodProd, const QString& CodGrade)
{
    try {
        double baseRetido = 0;
        double valorAnterior = 0;
        // The limit passed is 23:59:59 of the current day, not the present moment. The call stands
        // first in the condition because it fills the two values compared after it; a base of 100
        // with a value of 0 gives false.
        return TConsultasFcp(conexao_).RetornaUltimaEntradaFcp(filial_, CodProd, CodGrade,
                                                               QDateTime(relogio::agora().date(), QTime(23, 59, 59)),
                                                               baseRetido, valorAnterior)
               && baseRetido > 0 && valorAnterior > 0;
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Houve um erro ao pesquisar o FCP da última nota."));
    }
}

// Relies on uf_, which only Examinar fills. A nonzero rate in the product's register settles the
// answer without querying the profiles; otherwise one nonzero profile rate is enough.
bool TFCPRetidoBO::temAliquota(const QString& CodProd, const QString& CodOper)
{
    if (TAliquotaFCPDao(conexao_).RetornarAliquota(CodProd, uf_) != 0)
        return true;
    for (const double aliquota : TConsultasPerfilImposto(conexao_).RetornaAliquotasFcp(uf_, filial_, CodProd, CodOper))
        if (aliquota != 0)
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
            // A product skipped for lacking the "S" mark is not added to the examined set.
            if (!produto || produto->GetSubstrib() != QLatin1String("S") || examinados_.contains(produto->GetCodprod()))
                continue;
            const QString cod = produto->GetCodprod();
            // Marked before the queries, so the grade of the first item met stands for the product
            // in this object.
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
    // Sorts a copy; linhas_ keeps the order of examination.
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
    // Undoes the "code - description" join by position, which counts on six-character codes:
    // "000123 - ABC" gives "000123" from left(6), and mid(9) skips the three separator characters
    // to give "ABC".
    for (const QString& l : Linhas())
        listaInconsistencias::Adicionar(l.left(6), l.mid(9), QStringLiteral("Alíquota de FCP não cadastrada."),
                                        mensagem, 1);
}
