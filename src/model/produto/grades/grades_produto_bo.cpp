/*
 * Answers the grade dialogs by handing nearly every call to one TGradesProdutoDao, built on the
 * same connection as this object and kept for its lifetime. What it adds are the rules around the
 * SQL: CodigoMovimento turns a grade into the code its stock is kept under, and the checks that
 * take a kind pass through it before they reach the DAO. Those checks also complete the codes with
 * zeros, while the other methods hand theirs on as given. The connection must outlive the object,
 * since both members keep using it.
 */
#include "model/produto/grades/grades_produto_bo.h"

#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/texto/preenchimento.h"
#include "model/produto/grades/grade_dao.h"

namespace grades {

TGradesProdutoBO::TGradesProdutoBO(TSQLConnection* Conexao) : conexao_(Conexao), dao_(Conexao) {}

QString TGradesProdutoBO::Descricao(const QString& CodGrade)
{
    QString descricao;
    // The description comes from the GRADE DAO, not from dao_; the temporary lasts for this
    // statement and fills the local string.
    TGradeDaoImpl(conexao_).RetornarDescricao(CodGrade, descricao);
    return descricao;
}

QList<TLinhaGradeProduto> TGradesProdutoBO::GradesGravadas(const QString& CodProd, bool PorDescricao)
{
    return dao_.GradesGravadas(CodProd, PorDescricao);
}

QList<TLinhaGradeProduto> TGradesProdutoBO::LinhasGravadas(const QString& CodProd)
{
    return dao_.LinhasGravadas(CodProd);
}

QList<TItemGrade> TGradesProdutoBO::GradesEscolhiveis(const QString& Grupo, const QString& Subgrupo, bool PorDescricao)
{
    return dao_.GradesEscolhiveis(Grupo, Subgrupo, PorDescricao);
}

QList<TItemGrade> TGradesProdutoBO::Subgrades(int Divisao)
{
    return dao_.Subgrades(Divisao);
}

QString TGradesProdutoBO::DescricaoComposta(const QString& CodGrade)
{
    // For "0102" this joins sub-grade "01" of division 1 with "02" of division 2. A sub-grade that
    // is not found leaves its side empty, and the dash stays.
    return dao_.DescricaoSubgrade(CodGrade.left(2), 1) + QStringLiteral(" - ")
           + dao_.DescricaoSubgrade(CodGrade.right(2), 2);
}

QString TGradesProdutoBO::CodigoMovimento(int Tipo, const QString& CodGrade)
{
    return Tipo == 2 ? QStringLiteral("0000") : CodGrade;
}

bool TGradesProdutoBO::TemMovimentoNaFilial(const QString& CodProd, const QString& CodGrade, int Tipo,
                                            const QString& Filial)
{
    // With kind 2, grade "0105" is looked up as "0000"; with kind 1 it stays "0105". The product
    // code is completed to six characters and the branch to two.
    return dao_.TemMovimento(FStrZero(CodProd, 6), CodigoMovimento(Tipo, CodGrade), FStrZero(Filial, 2));
}

bool TGradesProdutoBO::TemMovimento(const QString& CodProd, const QString& CodGrade)
{
    // The empty branch makes the DAO leave the branch out of its condition.
    return dao_.TemMovimento(CodProd, CodGrade, {});
}

std::optional<double> TGradesProdutoBO::EstoqueGrade(const QString& CodProd, const QString& CodGrade, int Tipo)
{
    return dao_.EstoqueGrade(FStrZero(CodProd, 6), CodigoMovimento(Tipo, CodGrade));
}

bool TGradesProdutoBO::PodeDesativar(const QString& CodProd, const QString& CodGrade, int Tipo)
{
    const auto estoque = EstoqueGrade(CodProd, CodGrade, Tipo);
    // No stock row, zero and negative stock all allow it; a stock of 0.5 already refuses.
    return !(estoque && *estoque > 0);
}

bool TGradesProdutoBO::ExcluiAoRetirar()
{
    // The presence of this one table decides; no parameter is consulted.
    return sondasFiscais::FExisteTabela(conexao_, QStringLiteral("ECOM_PRODUTO_FILHO"));
}

bool TGradesProdutoBO::TemGrades(const QString& CodProd)
{
    return dao_.TemGrades(CodProd);
}

void TGradesProdutoBO::ExcluirGrade(const QString& CodProd, const QString& CodGrade)
{
    dao_.ExcluirGrade(CodProd, CodGrade);
}

bool TGradesProdutoBO::ExcluirGradeComBarra(const QString& CodProd, const QString& CodGrade, const QString& CodBarra)
{
    return dao_.ExcluirGradeComBarra(CodProd, CodGrade, CodBarra);
}

void TGradesProdutoBO::ExcluirTodas(const QString& CodProd)
{
    dao_.ExcluirTodas(CodProd);
}

QString TGradesProdutoBO::DescricaoProduto(const QString& CodProd)
{
    return dao_.DescricaoProduto(CodProd);
}

int TGradesProdutoBO::TipoGradeProduto(const QString& CodProd)
{
    return dao_.TipoGradeProduto(CodProd);
}

QString TGradesProdutoBO::DescricaoPorTipo(const QString& CodGrade, int Tipo)
{
    // Kind 3 joins the two sub-grade descriptions with a blank here, where DescricaoComposta puts
    // a dash.
    return dao_.DescricaoPorTipo(CodGrade, Tipo);
}

QString TGradesProdutoBO::DescricaoGradeDoProduto(const QString& CodProd, const QString& CodGrade, int Tipo)
{
    return dao_.DescricaoGradeDoProduto(CodProd, CodGrade, Tipo);
}

QList<TItemGrade> TGradesProdutoBO::GradesParaBaixa(const QString& CodProd, int Tipo, const QString& CodEmpresa)
{
    return dao_.GradesParaBaixa(CodProd, Tipo, CodEmpresa);
}

}  // namespace grades
