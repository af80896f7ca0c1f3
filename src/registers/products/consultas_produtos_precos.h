#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The cost of one branch as stored (COMPPROD).
struct TCustoGravadoFilial {
    QString CodEmpresa;
    double PrecoCusto = 0;
};

// A product's stored prices, main supplier and the cost of every branch.
struct TPrecosGravadosProduto {
    bool Existe = false;
    double Precos[4] = {0, 0, 0, 0};
    QString PrincipalFornec;
    QList<TCustoGravadoFilial> Custos;  // by branch code
};

// One row of the price-per-grade grid as stored.
struct TPrecoGradeGravado {
    QString CodGrade;
    QString Descricao;
    double Custo = 0;
    double Medio = 0;
    double Grade = 0;
};

// A supplier's name and whether it is active (FORNECE).
struct TFornecedorCadProd {
    QString Nome;
    QString Ativo;
};

// What the product register's prices, grades and confirmation checks read,
// on the connection given (not owned); failures pass unchanged.
class TConsultasProdutosPrecos {
public:
    explicit TConsultasProdutosPrecos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    TPrecosGravadosProduto PrecosGravados(const QString& CodProd);

    // Grades: the stored codes of the product (PRODGRADE, by code); whether
    // MVGERAL has a movement of the product in one of those grades in any
    // branch, or in grade "0000" in the branch given.
    QStringList GradesGravadas(const QString& CodProd);
    bool ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades);
    bool ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa);
    // The grid rows from the database, active grades only, by code. Especial:
    // PRODGRADE with the product's own COMPPROD cost; otherwise the
    // product's COMPPROD rows in the branch by grade.
    QList<TPrecoGradeGravado> PrecosGradeEspecial(const QString& CodProd, const QString& CodEmpresa);
    QList<TPrecoGradeGravado> PrecosGradeComum(const QString& CodProd, const QString& CodEmpresa);
    // GRADE.DESCRICAO of a code and SUBGRADE.DESCSUBGRADE of a sub-code
    // (empty when missing); the average cost of the product in a branch and
    // grade (0 without a row).
    QString DescricaoGrade(const QString& CodGrade);
    QString DescricaoSubgrade(const QString& CodSubgrade);
    double PrecoMedioGrade(const QString& CodProd, const QString& CodEmpresa, const QString& CodGrade);
    // KITPADRAO rows naming the product as kit or as component.
    bool EhKit(const QString& CodProd);
    bool EhComponenteKit(const QString& CodProd);

    // Checks of the confirmation.
    bool TipoProdutoExiste(const QString& CodTipoProduto);
    // CAMPOSOBRIGATORIOS of the screen and field has Obrigatorio = 1.
    bool CampoObrigatorio(const QString& Rotina, const QString& Campo);
    bool LocalizacaoExiste(const QString& CodLocal);
    std::optional<TFornecedorCadProd> Fornecedor(const QString& CodFornec);
    bool CfopExiste(const QString& Cfop);
    bool CfpsExiste(const QString& Codigo);
    // The group exists and is marked to integrate with the digital catalogue.
    bool GrupoIntegraCatalogo(const QString& CodGrupo);

private:
    TCustomConnection* conexao_;
};
