/*
 * Turns the field list saved for a search into grid columns and into the SQL text of the search.
 * FLeConfiguracaoColunas reads the saved row through TConfPesquisaDao and splits its fields, which
 * are joined by "#". The resulting list can then go to FColunasPesquisa for the columns and to
 * FTextoPesquisaCliente for the statement. Field names are compared in upper case, the form
 * FListaCamposPesquisa produces.
 */
#include "core/interface/pesquisa/colunas_pesquisa.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/conf_pesquisa_dao.h"
#include "core/interface/pesquisa/consultas_colunas_pesquisa.h"

#include <QHash>

// One string shared by the whole process, returned by reference so that callers can also assign
// it.
QString& TabelaPesquisa()
{
    static QString tabela;
    return tabela;
}

QStringList FListaCamposPesquisa(const QString& Campos)
{
    QString resto = Campos.toUpper().trimmed();
    // The closing "#" guarantees that each pass finds a separator. "codprod#ativo" becomes
    // "CODPROD#ATIVO#" and gives CODPROD and ATIVO; an empty text gives an empty list.
    if (!resto.isEmpty() && !resto.endsWith(QLatin1Char('#')))
        resto += QLatin1Char('#');
    QStringList lista;
    while (!resto.isEmpty()) {
        const auto fim = resto.indexOf(QLatin1Char('#'));
        lista << resto.left(fim);
        resto = resto.mid(fim + 1).trimmed();
    }
    return lista;
}

QString FJuntaCamposPesquisa(const QStringList& Campos)
{
    QString texto;
    for (const auto& c : Campos)
        texto += c + QLatin1Char('#');
    return texto;
}

QList<TColunaPesquisa> FColunasPesquisa(const QString& Tabela, const QStringList& Campos, TMontadorColunas Montador)
{
    QList<TColunaPesquisa> colunas;
    const bool produto = Tabela.toUpper() == QLatin1String("COMBOPRODUTO");
    static const QHash<QString, QString> titulos = {
        {QStringLiteral("CODPROD"), QStringLiteral("PROD")},         {QStringLiteral("ATIVO"), QStringLiteral("AT")},
        {QStringLiteral("PRODBLOQUEADO"), QStringLiteral("BL")},     {QStringLiteral("LUCRO"), QStringLiteral("LUCRO %")},
        {QStringLiteral("LUCRO2"), QStringLiteral("LUCRO2 %")},      {QStringLiteral("LUCRO3"), QStringLiteral("LUCRO3 %")},
        {QStringLiteral("LUCRO4"), QStringLiteral("LUCRO4 %")},      {QStringLiteral("PRINCIPALFORNEC"), QStringLiteral("CODFORNEC")},
    };
    static const QHash<QString, QString> descricoes = {
        {QStringLiteral("CODGRUPO"), QStringLiteral("GRUPO")},         {QStringLiteral("CODSUBGRUPO"), QStringLiteral("SUB_GRUPO")},
        {QStringLiteral("CODLOCAL"), QStringLiteral("LOCALIZACAO")},   {QStringLiteral("CODFABRIC"), QStringLiteral("FABRICANTE")},
        {QStringLiteral("PRINCIPALFORNEC"), QStringLiteral("FORNECEDOR")},
    };
    for (const auto& campo : Campos) {
        TColunaPesquisa coluna{campo, {}, true};
        // Only COMBOPRODUTO gets titles and extra columns; other tables keep one visible, untitled
        // column per field.
        if (!produto) {
            colunas << coluna;
            continue;
        }
        coluna.Titulo = titulos.value(campo);
        // A code field with a description brings that column right after it: CODGRUPO gives
        // CODGRUPO, then GRUPO. Other fields find an empty text here and add nothing.
        QString seguinte = descricoes.value(campo);
        TColunaPesquisa extra{seguinte, {}, true};
        if (Montador == TMontadorColunas::Bde && campo == QLatin1String("LOCALIZACAO"))
            seguinte = extra.Campo = campo;
        // The code stays in the list but hidden, and its description is shown in the next column.
        if (Montador == TMontadorColunas::Dbx && campo == QLatin1String("CODCLASFIS")) {
            coluna.Visivel = false;
            seguinte = extra.Campo = QStringLiteral("DESCCLASFISCAL");
            extra.Titulo = QStringLiteral("DESC. CLAS. FISCAL");
        }
        colunas << coluna;
        if (!seguinte.isEmpty())
            colunas << extra;
    }
    return colunas;
}

TConfiguracaoColunas FLeConfiguracaoColunas(TCustomConnection* Conexao, const QString& Tabela)
{
    TConfiguracaoColunas conf;
    TConfPesquisaDao dao(Conexao);
    // A table without a saved row keeps the defaults of TConfiguracaoColunas.
    if (auto linha = dao.Busca(Tabela)) {
        conf.Campos = FListaCamposPesquisa(linha->GetCampos());
        conf.Decimais = linha->GetDecimais();
    }
    return conf;
}

QString FTextoPesquisaCliente(TCustomConnection* Conexao, const QString& Tabela, const QStringList& Campos)
{
    const QString tabela = Tabela.toUpper();
    const auto& colunas = Conexao->ColunasDaTabela(tabela);
    // The table name becomes part of the statement, so one for which the connection lists no
    // columns is refused here.
    if (colunas.isEmpty())
        throw Exception(QStringLiteral("Tabela de pesquisa inválida: ") + Tabela);
    if (Campos.isEmpty())
        return TConsultasColunasPesquisa::TextoTabela(tabela);
    const bool cliente = tabela == QLatin1String("CLIENTE");
    QStringList itens;
    bool temCidade = false;
    for (const auto& campo : Campos) {
        // The city comes from CIDADES, not from the customer's own row, and temCidade passes that
        // on to TextoColunas.
        if (cliente && campo == QLatin1String("CIDADE")) {
            itens << QStringLiteral("CIDADES.CIDADE");
            temCidade = true;
        } else if (colunas.contains(campo)) {
            // Fields that aren't columns of the table are left out silently.
            itens << tabela + QLatin1Char('.') + campo;
        }
    }
    // The customer code is added when not asked for. If NOME is a column of CLIENTE, NOME and
    // CIDADE give CLIENTE.NOME, CIDADES.CIDADE and CODCLIENTE.
    if (!Campos.contains(QStringLiteral("CODCLIENTE")))
        itens << QStringLiteral("CODCLIENTE");
    return TConsultasColunasPesquisa::TextoColunas(tabela, itens, temCidade);
}

QString FMensagemCampoInexistente(const QString& TextoErro)
{
    const QString tabela = TextoErro.section(QLatin1Char(':'), 0, 0);
    const auto ini = TextoErro.indexOf(QLatin1String(" FIELD "), 0, Qt::CaseInsensitive);
    QString campo;
    // The 7 is the length of " FIELD ". From "CLIENTE: FIELD 'FAX' NOT FOUND" the table is CLIENTE
    // and the field FAX, its quotes removed below. Without " NOT " the rest of the text is taken;
    // without " FIELD " the name stays empty.
    if (ini >= 0) {
        const auto fim = TextoErro.indexOf(QLatin1String(" NOT "), ini + 7, Qt::CaseInsensitive);
        campo = TextoErro.mid(ini + 7, fim < 0 ? -1 : fim - ini - 7);
    }
    campo.remove(QLatin1Char('\''));
    return QStringLiteral("Atenção a Tabela ") + tabela + QStringLiteral(" está sem o seguinte campo -> ") + campo;
}

QString FMascaraDecimaisPesquisa(int Decimais)
{
    // Two decimals give "##0.00"; a negative number counts as zero.
    return QStringLiteral("##0.") + QString(std::max(Decimais, 0), QLatin1Char('0'));
}

void PPreparaPesquisaCliente(TCustomConnection* Conexao, TSQLQuery& Consulta, const QString& Tabela,
                             const QStringList& Campos)
{
    // The query is left closed with its new text, for the caller to open. If the table is refused,
    // the old text is already gone.
    Consulta.Close();
    Consulta.SQL().clear();
    Consulta.SQL() << FTextoPesquisaCliente(Conexao, Tabela, Campos);
}
