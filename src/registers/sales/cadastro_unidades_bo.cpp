/*
 * Serves the register of units of measure: it lists and looks them up, checks the typed fields,
 * builds the row and writes it with its journal entry in one transaction. The checks, Linha and
 * Grava are independent steps, and Grava does not repeat the checks, so the caller has to run them
 * before saving. ProdutosQueImpedem likewise only answers a text, and Exclui does not consult it.
 */
#include "registers/sales/cadastro_unidades_bo.h"

#include "core/db/custom_connection.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/unidades/unidades_dao.h"
#include "registers/sales/consultas_registros.h"
#include "rotinas/diarios/rotinas_diarios.h"

TCadastroUnidadesBO::TCadastroUnidadesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroUnidadesBO::Unidades()
{
    return TUnidadesDao(conexao_).Unidades();
}

std::unique_ptr<TUnidades> TCadastroUnidadesBO::Retorna(const QString& Unidade)
{
    return TUnidadesDao(conexao_).RetornaUnidade(Unidade);
}

std::vector<std::unique_ptr<TUnidades>> TCadastroUnidadesBO::Lista()
{
    std::vector<std::unique_ptr<TUnidades>> r;
    // The condition carries nothing but the ordering, so every unit is selected.
    auto lista = TUnidadesDao(conexao_).RetornaUnidades(TCondicaoSQL(QStringLiteral("ORDER BY UNIDADE")));
    // A null list gives an empty result. The units are copied because the list is local and the
    // caller receives objects of its own.
    if (lista)
        for (const TUnidades* u : lista->Itens())
            r.push_back(std::make_unique<TUnidades>(*u));
    return r;
}

QString TCadastroUnidadesBO::ConfereFator(double Fator)
{
    // Only an exact zero is refused, as that is what a blank field is taken for; 0.5 passes.
    return Fator == 0 ? QStringLiteral("Fator de conversão não pode ficar em branco.") : QString();
}

TCadastroUnidadesBO::TRecusaUnidade TCadastroUnidadesBO::ConfereUnidade(const QString& Unidade,
                                                                        const QString& Descricao, bool Divide)
{
    // One warning: the first rule broken.
    if (Divide)
        return {CampoUnidade::MultDivide,
                QStringLiteral("De acordo com as regras do SPED, o fator de conversão não pode ser \"Divide\"")};
    // Trimmed before the tests, so a field holding only spaces counts as blank.
    const QString unidade = Unidade.trimmed();
    const QString descricao = Descricao.trimmed();
    if (unidade.isEmpty())
        return {CampoUnidade::Unidade, QStringLiteral("A unidade não pode ficar em branco.")};
    if (descricao.isEmpty())
        return {CampoUnidade::Descricao, QStringLiteral("A descrição não pode ficar em branco.")};
    // Linha stores the description in upper case, so it is compared in that form: unit "KG" with
    // description "kg" is refused.
    if (unidade == descricao.toUpper())
        return {CampoUnidade::Descricao, QStringLiteral("Unidade e descrição não pode ser iguais.")};
    return {};
}

TUnidades TCadastroUnidadesBO::Linha(const QString& Unidade, const QString& Descricao, double Fator, bool Divide)
{
    // Builds the row without testing or trimming anything; the texts go in as given, apart from
    // the upper case of the description.
    TUnidades u;
    u.SetUnidade(Unidade);
    u.SetDescricao(Descricao.toUpper());
    u.SetFatorconversao(Fator);
    u.SetMultdivide(Divide ? QStringLiteral("D") : QStringLiteral("M"));
    return u;
}

void TCadastroUnidadesBO::jornal(const QString& Unidade, const QString& Acao)
{
    // Without integration no entry is written, and the unit's own write goes on as usual.
    if (!ValoresSistema().UsaIntegracao)
        return;
    PGravaMvIntegLinha(conexao_, QStringLiteral("UNIDADES"), {{QStringLiteral("UNIDADE"), Unidade}}, Acao,
                       QStringLiteral("Unidades"));
}

void TCadastroUnidadesBO::Grava(const TUnidades& Unidade, bool Inclusao, const QString& UnidadeAntiga)
{
    conexao_->ExecutarEmTransacao([&] {
        // On an alteration the unit's key may itself change, so the old one travels separately:
        // renaming "KG" to "KGS" passes "KG" as UnidadeAntiga.
        TUnidadesDao dao(conexao_);
        if (Inclusao)
            dao.Inserir(Unidade);
        else
            dao.Alterar(Unidade, UnidadeAntiga);
        // Runs after the write and with the new key, because after a rename the old one no longer
        // names the row.
        jornal(Unidade.GetUnidade(), Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    });
}

QString TCadastroUnidadesBO::ProdutosQueImpedem(const QString& Unidade)
{
    QStringList produtos;
    for (const QString& p : TConsultasRegistros(conexao_).ProdutosDaUnidade(Unidade))
        produtos << p.trimmed();
    // An empty text tells the caller that no product stands in the way.
    if (produtos.isEmpty())
        return {};
    // The note on the limit is fixed text, shown even when only one product is listed.
    return QStringLiteral("A \"Unidade\" não pode ser excluída porque está vinculada ao(s) \"Produto(s)\" abaixo:")
           + QStringLiteral("\n\n") + produtos.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
           + QStringLiteral("OBS: Essa listagem está limitada a apenas 10 produtos.") + QLatin1Char('\n')
           + QStringLiteral("Para uma listagem completa dos produtos que utilizam essa unidade") + QLatin1Char('\n')
           + QStringLiteral("acesse o \"Cadastro de Produtos\" e clique no botão \"Listagem (F6)\".");
}

QList<QPair<QString, QString>> TCadastroUnidadesBO::ProdutosComUnidade(const QString& Unidade)
{
    const QString unidade = Unidade.trimmed();
    // A blank unit gives an empty list without a query.
    if (unidade.isEmpty())
        return {};
    return TConsultasRegistros(conexao_).ProdutosComUnidadeAlternativa(unidade);
}

void TCadastroUnidadesBO::Exclui(const QString& Unidade)
{
    conexao_->ExecutarEmTransacao([&] {
        // Journaled first, while the unit's row still exists; a failure in the delete undoes the
        // entry too.
        jornal(Unidade, QStringLiteral("E"));
        TUnidadesDao(conexao_).Excluir(Unidade);
    });
}
