/*
 * Applies the register's rules on top of TGradeComumDao, which is created anew for each call on
 * the one stored connection. A typed code goes through ConfereCodigo before Grava, and
 * ImpedimentoExclusao has to be asked before Exclui, which does not repeat that check. Both writes
 * pair the GRADE change with its journal entry in a single transaction.
 */
#include "model/produto/grades/cadastro_grades_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/produto/grades/grade_comum_dao.h"
#include "model/produto/tabelas/cadastro_tabela.h"

TCadastroGradesBO::TCadastroGradesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroGradesBO::Codigos()
{
    return TGradeComumDao(conexao_).Codigos();
}

QString TCadastroGradesBO::ProximoCodigo()
{
    return cadastroTabela::ProximoCodigo(Codigos(), 4);
}

std::vector<std::unique_ptr<TGradeComum>> TCadastroGradesBO::Lista()
{
    return TGradeComumDao(conexao_).Lista();
}

std::unique_ptr<TGradeComum> TCadastroGradesBO::Retorna(const QString& Codigo)
{
    return TGradeComumDao(conexao_).Retorna(Codigo);
}

QString TCadastroGradesBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, 4);
}

// The checks run from form to content, and the first refusal is returned. Typing "7" gives "0007",
// which must be absent from Codigos() for an inclusion and present otherwise.
TCodigoCadastro TCadastroGradesBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma = TCodigoCadastro::ConfereNumero(
        Digitado, codigo, QStringLiteral("Código não pode ficar em branco!"), QStringLiteral("Código inválido!"));
    if (!forma.Aceito())
        return forma;
    const TCodigoCadastro existencia = TCodigoCadastro::Confere(
        Inclusao, Codigos().contains(codigo), QStringLiteral("Código já cadastrado!"),
        QStringLiteral("Código não cadastrado!"));
    if (!existencia.Aceito())
        return existencia;
    // The comparison uses the padded code, so a typed "0" is caught as well as "0000".
    if (codigo == QLatin1String("0000"))
        return TCodigoCadastro::Recusado(QStringLiteral("Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema."),
                                         true);
    return TCodigoCadastro::Aceita();
}

void TCadastroGradesBO::gravaIntegracao(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("GRADE"),
        TCondicaoSQL(QStringLiteral("CODGRADE = :CODGRADE"), {{QStringLiteral("CODGRADE"), Codigo}}),
        QStringLiteral("Grade"), Codigo, Acao);
}

// The journal entry follows the write, so on an inclusion the row its condition selects already
// exists. "I" marks an inclusion and "A" a change.
void TCadastroGradesBO::Grava(const TGradeComum& Grade, bool Inclusao)
{
    conexao_->ExecutarEmTransacao([&] {
        TGradeComumDao dao(conexao_);
        if (Inclusao)
            dao.Inserir(Grade);
        else
            dao.Alterar(Grade);
        gravaIntegracao(Grade.GetCodgrade(), Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    });
}

// Movements are tested first, so their warning is the one shown when the grade also has products.
QString TCadastroGradesBO::ImpedimentoExclusao(const QString& Codigo)
{
    TGradeComumDao dao(conexao_);
    if (dao.TemMovimento(Codigo))
        return QStringLiteral("Atenção!\rExiste movimentação para esta grade.\rA mesma não poderá ser excluída.");
    if (dao.TemProdutos(Codigo))
        return QStringLiteral("Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá ser excluída.");
    return QString();
}

void TCadastroGradesBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Must precede the delete: the journal is given a condition on the GRADE row, which would
        // match nothing afterwards.
        gravaIntegracao(Codigo, QStringLiteral("E"));
        TGradeComumDao(conexao_).Excluir(Codigo);
    });
}
