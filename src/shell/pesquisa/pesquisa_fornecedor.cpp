/*
 * Builds the supplier search in two steps: FBase makes the select list and joins from the
 * configured columns, and FConsulta adds the condition, the active filter and the order to that
 * text. The chosen supplier is kept in a single static result shared by all callers.
 */
#include "shell/pesquisa/pesquisa_fornecedor.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/custom_connection.h"
#include "shell/pesquisa/paginador_pesquisa.h"

TResultadoPesqFornece& ResultadoPesqFornece()
{
    static TResultadoPesqFornece r;
    return r;
}

namespace pesqFornece {

TBasePesqFornece FBase(TCustomConnection* Conexao, const QStringList& Campos)
{
    TBasePesqFornece base;
    if (Campos.isEmpty()) {
        base.Texto = TConsultasPesquisa::TextoFornecedores();
        base.Colunas = {QStringLiteral("NOME"), QStringLiteral("NOMEFANTASIA"), QStringLiteral("CODFORNEC"),
                        QStringLiteral("CGCCPF")};
        return base;
    }
    base.Configurada = true;
    const auto& colunas = Conexao->ColunasDaTabela(QStringLiteral("FORNECE"));
    // The code goes in first and repeated or empty names are dropped: NOME, CODFORNEC, NOME
    // becomes CODFORNEC, NOME.
    base.Colunas << QStringLiteral("CODFORNEC");
    for (const QString& c : Campos)
        if (!c.isEmpty() && !base.Colunas.contains(c))
            base.Colunas << c;
    QStringList itens;
    bool cidade = false;
    bool tipo = false;
    // Only the statement's items are filtered here; base.Colunas keeps every name. The two flags
    // tell TextoFornecedores whether the descriptions from the other tables are selected.
    for (const QString& c : base.Colunas) {
        if (c == QLatin1String("CIDADE")) {
            itens << QStringLiteral("Cidades.CIDADE");
            cidade = true;
        } else if (c == QLatin1String("DESCTIPO")) {
            itens << QStringLiteral("TipoFor.DESCTIPO");
            tipo = true;
        } else if (colunas.contains(c)) {
            itens << QStringLiteral("Fornece.") + c;
        }
    }
    base.Texto = TConsultasPesquisa::TextoFornecedores(itens, cidade, tipo);
    return base;
}

TCondicaoSQL FConsulta(const QString& Base, int Campo, bool Contendo, const QString& Texto)
{
    QString coluna = QStringLiteral("Fornece.NOME");
    QString texto = Texto;
    if (Campo == cpfNomeFantasia) {
        coluna = QStringLiteral("Fornece.NOMEFANTASIA");
    } else if (Campo == cpfCgcCpf) {
        coluna = QStringLiteral("Fornece.CGCCPF");
        // "12.345.678/0001-90" is searched as "12345678000190". For the other columns the text is
        // used as it comes, with its case and blanks.
        texto.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    }
    TCondicaoSQL consulta;
    QStringList condicoes;
    if (Contendo) {
        condicoes << coluna + QStringLiteral(" LIKE :PPESQUISA");
        consulta.Parametros.append({QStringLiteral("PPESQUISA"), QLatin1Char('%') + texto + QLatin1Char('%')});
    } else {
        // Adds exactly one condition, as the branch above does, so constFirst below has an entry
        // to read.
        PCondicaoIniciadaPor(coluna, QStringLiteral("PPESQUISA"), texto, condicoes, consulta);
    }
    // Base must not carry a where of its own. The parentheses around the Ativo test matter: AND
    // binds tighter than OR, so without them every supplier with a null Ativo would be found
    // whatever the text.
    consulta.Texto = Base + QStringLiteral(" where ") + condicoes.constFirst()
                     + QStringLiteral(" and (Fornece.Ativo = 'S' or Fornece.Ativo is null) ")
                     + QStringLiteral(" order by Fornece.Nome, Fornece.CodFornec");
    return consulta;
}

}  // namespace pesqFornece
