/*
 * Runs the SQL for the print configuration rows and maps them to and from TLinhaRelatorP. Reads go
 * through primeira, which yields at most one row, and the two saving methods go through escrever,
 * which binds a row's members to the statement's parameters. The dialog's columns and the
 * preview's font and zoom columns are saved by separate statements, so neither save overwrites the
 * other's values. Nothing here commits; that is left to the caller.
 */
#include "printing/configuracao_impressao.h"

#include "core/db/sql_query.h"

namespace {

TCondicaoSQL chaveRelatorP(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal)
{
    // Text and values travel together, so the lookup and the delete select by exactly the same
    // three columns.
    return TCondicaoSQL(
        QStringLiteral("SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU AND CONFIGLOCAL = :CONFIGLOCAL"),
        {{QStringLiteral("SISTEMA"), Sistema}, {QStringLiteral("OPCAOMENU"), OpcaoMenu},
         {QStringLiteral("CONFIGLOCAL"), ConfigLocal}});
}

}  // namespace

// The base class gets RELATORP and its key; RLPADRAO is reached only through the SELECT texts in
// BuscaPadrao.
TConfiguracaoImpressaoDao::TConfiguracaoImpressaoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RELATORP"),
                 {QStringLiteral("SISTEMA"), QStringLiteral("OPCAOMENU"), QStringLiteral("CONFIGLOCAL")})
{
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::primeira(TSQLQuery& Query)
{
    std::optional<TLinhaRelatorP> r;
    // Missing columns are ignored because RLPADRAO has fewer of them than the struct; those
    // members keep the defaults of a new TLinhaRelatorP, 0 or an empty string.
    Percorrer(Query, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        // The row is created inside the callback, so a result without rows leaves r empty.
        // Returning false ends the walk after the first row.
        r.emplace();
        l.Ler(&*r);
        return false;
    });
    return r;
}

void TConfiguracaoImpressaoDao::escrever(const QString& Texto, const TLinhaRelatorP& Linha)
{
    TSQLQuery& q = Consulta(Texto);
    // The parameters in the texts passed here are the struct's property names in capitals, so a
    // new column needs both a property and a place in the SQL. Members the text does not name are
    // not written.
    db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Linha);
    q.ExecSQL();
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::Busca(const QString& Sistema, const QString& OpcaoMenu,
                                                               const QString& ConfigLocal)
{
    const TCondicaoSQL chave = chaveRelatorP(Sistema, OpcaoMenu, ConfigLocal);
    return primeira(Consulta(QStringLiteral("SELECT * FROM RELATORP WHERE ") + chave.Texto, chave));
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::BuscaLocalOuDefault(const QString& Sistema,
                                                                             const QString& OpcaoMenu,
                                                                             const QString& Computador)
{
    // The default row is queried only when the workstation has none of its own. The two are not
    // merged: an empty column in the local row stays empty.
    if (auto local = Busca(Sistema, OpcaoMenu, Computador))
        return local;
    return Busca(Sistema, OpcaoMenu, configImpressao::ConfigDefault);
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::BuscaPadrao(const QString& Sistema, const QString& OpcaoMenu)
{
    // The WHERE is already in the statement, so the condition object only carries the parameter
    // values. There is no CONFIGLOCAL here: the shipped defaults are not kept per workstation.
    if (auto r = primeira(Consulta(QStringLiteral("SELECT * FROM RLPADRAO WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU"),
                                   TCondicaoSQL({}, {{QStringLiteral("SISTEMA"), Sistema},
                                                     {QStringLiteral("OPCAOMENU"), OpcaoMenu}}))))
        return r;
    // Without an ORDER BY, the database decides which row comes first.
    return primeira(Consulta(QStringLiteral("SELECT FIRST 1 * FROM RLPADRAO")));
}

void TConfiguracaoImpressaoDao::Grava(const TLinhaRelatorP& Linha)
{
    // MATCHING makes the three key columns decide between update and insert in one statement.
    // TAMFONTEWIN, ZOOM, NOMEFONTE and ESTILOFONTE are left out on purpose of the list: an
    // existing row with ZOOM 120 keeps it whatever Linha.Zoom holds.
    escrever(QStringLiteral(
                 "UPDATE OR INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, "
                 "LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, "
                 "ESTILOWINDOWS, PAISAGEM) VALUES (:SISTEMA, :OPCAOMENU, :CONFIGLOCAL, 0, :TAMANHOFORM, "
                 ":LINHASCABECALHO, :LINHASRODAPE, :PORTA, :COMPRESSAO, :NEGRITO, :EXPANDIDO, :XL_P, :IMPRESSORA, "
                 ":ESTILOWINDOWS, :PAISAGEM) MATCHING (SISTEMA, OPCAOMENU, CONFIGLOCAL)"),
             Linha);
}

void TConfiguracaoImpressaoDao::Apaga(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal)
{
    ExcluirModelo(nullptr, chaveRelatorP(Sistema, OpcaoMenu, ConfigLocal));
}

void TConfiguracaoImpressaoDao::GravaFonteZoom(const QString& Sistema, const QString& OpcaoMenu,
                                               const QString& ConfigLocal, int Zoom, int TamFonte,
                                               const QString& EstiloFonte, const QString& NomeFonte)
{
    // Only the key and the four preview columns are filled; the other members stay at their
    // defaults, and neither statement below names them.
    TLinhaRelatorP linha;
    linha.Sistema = Sistema;
    linha.OpcaoMenu = OpcaoMenu;
    linha.ConfigLocal = ConfigLocal;
    linha.Zoom = Zoom;
    linha.TamFonteWin = TamFonte;
    linha.EstiloFonte = EstiloFonte;
    linha.NomeFonte = NomeFonte;
    // The UPDATE leaves the dialog's columns alone, so a row with TAMANHOFORM 66 still has 66
    // afterwards. The INSERT leaves them to the table's column defaults, or null.
    if (Busca(Sistema, OpcaoMenu, ConfigLocal))
        escrever(QStringLiteral("UPDATE RELATORP SET TAMFONTEWIN = :TAMFONTEWIN, ZOOM = :ZOOM, NOMEFONTE = :NOMEFONTE, "
                                "ESTILOFONTE = :ESTILOFONTE WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU "
                                "AND CONFIGLOCAL = :CONFIGLOCAL"),
                 linha);
    else
        escrever(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMFONTEWIN, "
                                "ZOOM, NOMEFONTE, ESTILOFONTE) VALUES (:SISTEMA, :OPCAOMENU, :CONFIGLOCAL, 0, "
                                ":TAMFONTEWIN, :ZOOM, :NOMEFONTE, :ESTILOFONTE)"),
                 linha);
}
