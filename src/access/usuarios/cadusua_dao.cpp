/*
 * Loads, searches and changes users in CADUSUA. Full users go through the inherited model mapping,
 * which turns rows into TCadusua objects, while single values and name lists use direct SQL on the
 * same connection. Queries obtained from Consulta are references that outlive the call, so methods
 * that open them directly close them after copying the result; queries declared locally end with
 * their method. Permissions are handled in a pair, ListaPermissao loading one column for the
 * active users and GravaPermissao writing that same column back. Nothing here commits, and
 * database errors reach the caller.
 */
#include "access/usuarios/cadusua_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A new user of the current row, his login name trimmed.
TCadusua* novoUsuario(const db::TLeitorModelo& Leitor)
{
    // The new object belongs to the caller, which must put it in a smart pointer or an owning
    // list. Trimming lets the name be compared directly, as ListaUsuarios does with ADMIN.
    TCadusua* u = Leitor.Novo<TCadusua>();
    u->SetUsuario(u->GetUsuario().trimmed());
    return u;
}

}  // namespace

TCadusuaDao::TCadusuaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CADUSUA"), {QStringLiteral("USUARIO")})
{
}

// Finds the column by property name, ignoring case and outer spaces. ExibeStatusStowbay is thus
// found, while its column name EXIBE_STATUS_STOWBAY is not. It also guards the SQL built from the
// result: the column text comes from the mapping, and an unknown name raises an exception instead
// of reaching the statement.
const db::ColunaModelo& TCadusuaDao::colunaDaPropriedade(const QString& Nome) const
{
    const QString nome = Nome.trimmed();
    for (const db::ColunaModelo& c : Mapeamento().Colunas()) {
        if (nome.compare(QLatin1String(c.propriedade.name()), Qt::CaseInsensitive) == 0)
            return c;
    }
    throw Exception(QStringLiteral("Propriedade \"%1\" não encontrada no usuário.").arg(Nome));
}

// Returns nullptr, not an empty list, when no user remains after the filters, so callers must test
// the pointer. An empty order falls back to USUARIO. As an example, "NOME DESC, USUARIO" passes
// the pattern, while "NOME; X" raises an exception.
std::unique_ptr<TColCadusua> TCadusuaDao::ListaUsuarios(const QString& Ordem, bool IncluirAdmin, bool SomenteAtivos)
{
    // The order is a list of column names of the program's own; anything else
    // never reaches the SQL text.
    static const QRegularExpression ordemValida(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_.]*(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_.]*(\\s+(ASC|DESC))?)*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString ordem = Ordem.trimmed();
    if (ordem.isEmpty())
        ordem = QStringLiteral("USUARIO");
    else if (!ordemValida.match(ordem).hasMatch())
        throw Exception(QStringLiteral("Ordem inválida: \"%1\".").arg(Ordem));

    auto lista = std::make_unique<TColCadusua>();
    Selecionar(SomenteAtivos ? TCondicaoSQL(QStringLiteral("CADUSUA.ATIVO = 'S'")) : TCondicaoSQL(), ordem,
               [&](const db::TLeitorModelo& l) {
                   // The smart pointer frees a skipped ADMIN; release hands the others to the
                   // list, which owns them.
                   std::unique_ptr<TCadusua> u(novoUsuario(l));
                   if (IncluirAdmin || u->GetUsuario() != QLatin1String("ADMIN"))
                       lista->Adicionar(u.release());
                   return true;
               });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCadusua> TCadusuaDao::BuscaUsuario(const QString& Usuario)
{
    std::unique_ptr<TCadusua> u;
    Selecionar(TCondicaoSQL(QStringLiteral("USUARIO = :USUARIO"), {{QStringLiteral("USUARIO"), Usuario}}), {},
               [&](const db::TLeitorModelo& l) {
                   // Returning false after the first row stops the reading, where the list methods
                   // return true to go on. Without a row u stays null.
                   u.reset(novoUsuario(l));
                   return false;
               });
    return u;
}

// Each user gets only the name and the chosen column, and the rest keep their defaults. Such
// objects are meant for GravaPermissao and must not be saved as complete users. With no active
// user the list is empty, not null.
std::unique_ptr<TColCadusua> TCadusuaDao::ListaPermissao(const QString& Coluna)
{
    const db::ColunaModelo& c = colunaDaPropriedade(Coluna);
    TSQLQuery& q = Consulta(QStringLiteral("Select Usuario, %1 From Cadusua Where Cadusua.Ativo = 'S' Order By Usuario")
                                .arg(c.nomeMaiusculo));
    auto lista = std::make_unique<TColCadusua>();
    // Ignorar is needed because the query selects two columns and the mapping expects many more.
    Percorrer(q, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        lista->Adicionar(novoUsuario(l));
        return true;
    });
    return lista;
}

// Runs one update per user in the list. For a column PERCDESCMAX the text becomes "SET PERCDESCMAX
// = :PERCDESCMAX", so the parameter bears the column's name and the model binder can fill it. A
// failure part way leaves the earlier updates in the open transaction, to be undone by the caller.
bool TCadusuaDao::GravaPermissao(const QString& Coluna, const TColCadusua& Usuarios)
{
    const db::ColunaModelo& c = colunaDaPropriedade(Coluna);
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE CADUSUA SET %1 = :%1 WHERE USUARIO = :USUARIO").arg(c.nomeMaiusculo));
    // Built once from the mapping and the statement's parameters, then reused for each user.
    const db::TVinculadorModelo vinculador(Mapeamento(), q.Params());
    for (const TCadusua* u : Usuarios.Itens()) {
        // Limits and rights are stored as magnitudes.
        TCadusua linha = *u;
        // The sign is removed on the copy, so the caller's list stays unchanged: -15 is saved as
        // 15. Text and bool columns pass through as they are.
        const QVariant valor = c.propriedade.readOnGadget(&linha);
        if (c.tipo == db::TipoColunaModelo::Inteiro)
            c.propriedade.writeOnGadget(&linha, std::abs(valor.toInt()));
        else if (c.tipo == db::TipoColunaModelo::Real)
            c.propriedade.writeOnGadget(&linha, std::fabs(valor.toDouble()));
        vinculador.Vincular(&linha);
        q.ExecSQL();
    }
    return true;
}

// The restriction takes effect only once somebody has the right. While no row holds 1, everyone is
// allowed, even an unknown user. As soon as one row holds 1, the user's own value decides, and a 0
// or a missing user is refused.
bool TCadusuaDao::PermiteListaClientes(const QString& Usuario)
{
    TSQLQuery& contagem = Consulta(QStringLiteral(
        "SELECT COUNT(PERMISSAOLISTACLIENTES) AS PERMISSAO FROM CADUSUA WHERE PERMISSAOLISTACLIENTES = 1"));
    contagem.Open();
    const bool ninguemTem = contagem.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0;
    contagem.Close();
    if (ninguemTem)
        return true;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT PERMISSAOLISTACLIENTES FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                            TCondicaoSQL({}, {{QStringLiteral("PUSUARIO"), Usuario}}));
    q.Open();
    const bool permite = !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMISSAOLISTACLIENTES")).AsInteger() != 0;
    q.Close();
    return permite;
}

// A user without a branch, null or blank, belongs to every branch and is listed for any
// CodEmpresa. No order is requested, so the names come as the database delivers them.
QStringList TCadusuaDao::ListaUsuariosAtivosFilial(const QString& CodEmpresa)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT USUARIO FROM CADUSUA WHERE CADUSUA.ATIVO = 'S' "
                                           "AND (COALESCE(CADUSUA.CODEMPRESA, '') = '' "
                                           "OR COALESCE(CADUSUA.CODEMPRESA, '') = :PCODEMPRESA)"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa}}));
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next())
        nomes << q.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
    q.Close();
    return nomes;
}

// Looks in the table's real columns, not in the mapping, so it can tell whether this database has
// received an upgrade.
bool TCadusuaDao::TemColuna(const QString& Coluna)
{
    return Conexao()->ColunasDaTabela(Tabela()).contains(Coluna.toUpper());
}

// Adds a filter only for the arguments that are given. Type 0 is a real value, so a negative
// TipoAcesso is what means any type. Resultado receives a copy of the rows, which lets the query
// be closed before returning.
void TCadusuaDao::PesquisaUsuarios(const QString& Usuario, const QString& Ativo, int TipoAcesso,
                                   TClientDataSet& Resultado)
{
    // The inner select joins users with their module rows and sets type 0 for one fixed ALFA
    // value, whatever the module rows say. DISTINCT then merges equal rows: a user with types 1, 1
    // and 2 appears twice, once for 1 and once for 2. A null ATIVO is shown as INATIVO. The widths
    // 7 and 15 fit the longest labels. WHERE 1=1 lets each later filter start with AND.
    QString sql = QStringLiteral(
        "SELECT DISTINCT USUARIO, ATIVO, "
        "CAST(CASE COALESCE(ATIVO, 'N') WHEN 'S' THEN 'ATIVO' WHEN 'N' THEN 'INATIVO' END AS CHAR(7)) "
        "AS STATUSATIVO, "
        "COALESCE(CODEMPRESA, '') AS CODEMPRESA, COALESCE(TIPOACESSO, 0) AS TIPOACESSO, "
        "CAST(CASE COALESCE(TIPOACESSO, 0) WHEN 0 THEN 'TOTAL' WHEN 1 THEN 'TOTAL AO MÓDULO' "
        "WHEN 2 THEN 'PERSONALIZADO' END AS CHAR(15)) AS NOMEACESSO "
        "FROM (SELECT CADUSUA.USUARIO, CADUSUA.ATIVO, CADUSUA.CODEMPRESA, "
        "CASE WHEN CADUSUA.ALFA = '48296' THEN 0 ELSE ACESSOMODULO.TIPOACESSO END AS TIPOACESSO "
        "FROM CADUSUA LEFT JOIN ACESSOMODULO ON ACESSOMODULO.USUARIO = CADUSUA.USUARIO) USUARIOS "
        "WHERE 1=1");
    QList<QPair<QString, QVariant>> parametros;
    const QString login = Usuario.trimmed();
    // Searches by prefix: "JO" finds JO as well as JOAO.
    if (!login.isEmpty()) {
        sql += QStringLiteral("\n AND ((USUARIO = :PUSUARIO) OR (USUARIO LIKE :PUSUARIOINICIO))");
        parametros << qMakePair(QStringLiteral("PUSUARIO"), QVariant(login))
                   << qMakePair(QStringLiteral("PUSUARIOINICIO"), QVariant(login + QStringLiteral("%")));
    }
    if (!Ativo.isEmpty()) {
        sql += QStringLiteral(" AND ATIVO = :PATIVO");
        parametros << qMakePair(QStringLiteral("PATIVO"), QVariant(Ativo));
    }
    if (TipoAcesso >= 0) {
        sql += QStringLiteral(" AND TIPOACESSO = :PTIPOACESSO");
        parametros << qMakePair(QStringLiteral("PTIPOACESSO"), QVariant(TipoAcesso));
    }
    sql += QStringLiteral(" ORDER BY 1 ");
    TSQLQuery& q = Consulta(sql, TCondicaoSQL({}, parametros));
    q.Open();
    PCopiaQueryDataSet(q, Resultado);
    q.Close();
}

// Only the stored name is trimmed, so the caller must pass Usuario without outer spaces. The
// column is not part of TCadusua, which is why it is read by direct SQL. A missing user gives
// nullopt.
std::optional<int> TCadusuaDao::AcessoSomatoria(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 ACESSASOMATORIATREVALONS FROM CADUSUA WHERE TRIM(USUARIO) = :U");
    q.ParamByName(QStringLiteral("U")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0).AsInteger();
}

// Lists inactive users too, leaving out rows with a blank name. Names are returned as stored,
// untrimmed.
QList<QPair<QString, int>> TCadusuaDao::UsuariosSomatoria()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT USUARIO, ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO <> '' ORDER BY "
                              "USUARIO");
    q.Open();
    QList<QPair<QString, int>> usuarios;
    for (q.First(); !q.Eof(); q.Next())
        usuarios.append({q.Fields(0).AsString(), q.Fields(1).AsInteger()});
    return usuarios;
}

// Compares the name as stored, without the TRIM used in AcessoSomatoria, and updates nothing when
// no row matches.
void TCadusuaDao::AtualizaAcessoSomatoria(const QString& Usuario, int Acesso)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("UPDATE CADUSUA SET ACESSASOMATORIATREVALONS = :MARCADO WHERE USUARIO = :USUARIO"));
    q.ParamByName(QStringLiteral("MARCADO")).SetAsInteger(Acesso);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ExecSQL();
}

// Names the column outright, so a database without it raises an error instead of giving the
// model's default; TemColuna can be asked first.
std::optional<QString> TCadusuaDao::PodeMexerData(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PODEMEXERDATA FROM CADUSUA WHERE USUARIO = :U");
    q.ParamByName(QStringLiteral("U")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("PODEMEXERDATA")).AsString();
}

// A column name cannot be bound as a parameter, so Coluna becomes part of the SQL text and must be
// a name chosen by the program. Only the user is bound.
QVariant TCadusuaDao::ValorDoUsuario(const QString& Coluna, const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ") + Coluna + QStringLiteral(" FROM CADUSUA WHERE USUARIO = :USUARIO");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    return db::PrimeiroValor(q);
}

namespace {

// Picks the parameter type from the QVariant. Apart from int and double everything is bound as
// text: a bool becomes "true" or "false" and a null becomes empty text, so callers pass numeric
// flags as int.
void ligarValor(TSQLQuery& q, const QString& Nome, const QVariant& Valor)
{
    TParam& p = q.ParamByName(Nome);
    switch (Valor.typeId()) {
    case QMetaType::Int:
        p.SetAsInteger(Valor.toInt());
        break;
    case QMetaType::Double:
        p.SetAsFloat(Valor.toDouble());
        break;
    default:
        p.SetAsString(Valor.toString());
        break;
    }
}

// The statement must contain :PUsuario, the only parameter bound here.
void executarComUsuario(TCustomConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

}  // namespace

// Selects all columns, so the map also holds those that TCadusua does not declare. Keys are in
// upper case, and look-ups must use that form.
std::optional<QVariantMap> TCadusuaDao::LinhaDoUsuario(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select * From CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    QVariantMap linha;
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        // A null is stored as an invalid QVariant, which keeps it apart from an empty text or a 0;
        // the key is present either way.
        linha.insert(f.FieldName().toUpper(), f.IsNull() ? QVariant() : f.AsVariant());
    }
    return linha;
}

bool TCadusuaDao::Existe(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select Usuario From CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty();
}

// Includes inactive users, in contrast to UsuariosAtivosComuns.
QStringList TCadusuaDao::TodosPorUsuario()
{
    QStringList r;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select *  From CadUsua Order By Usuario");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("USUARIO")).AsString();
    return r;
}

// Leaves out the ADMIN and MESTRE accounts as well as inactive users.
QStringList TCadusuaDao::UsuariosAtivosComuns()
{
    QStringList r;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select Usuario From CadUsua Where CadUsua.Ativo = 'S' And Usuario <> 'ADMIN' "
                              "And Usuario <> 'MESTRE' Order By Usuario");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("USUARIO")).AsString();
    return r;
}

// Fetching a single row is enough to answer, so the table is not counted.
bool TCadusuaDao::TabelaVazia()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select First 1 Usuario From CadUsua");
    q.Open();
    return q.IsEmpty();
}

// Builds one statement for both cases. For the columns Nome and Ramal an update reads "Set Nome =
// :C0, Ramal = :C1" and an insert "(Usuario, Nome, Ramal) Values (:PUsuario, :C0, :C1)". Colunas
// needs at least one pair, or the statement is malformed, and must not contain Usuario, which the
// insert already names. Existe is trusted as given: a wrong true updates nothing.
void TCadusuaDao::GravaColunas(const QString& Usuario, const QList<QPair<QString, QVariant>>& Colunas, bool Existe)
{
    QStringList nomes;
    QStringList marcas;
    QStringList atribuicoes;
    for (qsizetype i = 0; i < Colunas.size(); ++i) {
        nomes << Colunas[i].first;
        // Parameters are numbered by position, so the binding loop below must use the same index.
        marcas << QStringLiteral(":C%1").arg(i);
        atribuicoes << Colunas[i].first + QStringLiteral(" = :C%1").arg(i);
    }
    TSQLQuery q(Conexao());
    if (Existe)
        q.SQL() << QStringLiteral("Update CadUsua Set ") + atribuicoes.join(QStringLiteral(", "))
                       + QStringLiteral(" Where Usuario = :PUsuario");
    else
        q.SQL() << QStringLiteral("Insert Into CadUsua (Usuario, ") + nomes.join(QStringLiteral(", "))
                       + QStringLiteral(") Values (:PUsuario, ") + marcas.join(QStringLiteral(", "))
                       + QLatin1Char(')');
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    for (qsizetype i = 0; i < Colunas.size(); ++i)
        ligarValor(q, QStringLiteral("C%1").arg(i), Colunas[i].second);
    q.ExecSQL();
}

// The stored name is put in upper case before comparing, so the argument must already be in upper
// case; otherwise the user's own entry would be returned as well.
QStringList TCadusuaDao::SenhasDosOutros(const QString& UsuarioMaiusculo)
{
    QStringList senhas;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select Usuario, Senha From CadUsua Where Upper(Usuario) <> :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(UsuarioMaiusculo);
    q.Open();
    for (; !q.Eof(); q.Next())
        senhas << q.FieldByName(QStringLiteral("SENHA")).AsString();
    return senhas;
}

// Deletes only the CADUSUA row; rights in other tables need their own DAO calls.
void TCadusuaDao::Exclui(const QString& Usuario)
{
    executarComUsuario(Conexao(), QStringLiteral("Delete From CadUsua Where Usuario = :PUsuario"), Usuario);
}

// Keeps the row and only marks it, which removes the user from the lists that require Ativo = 'S'.
void TCadusuaDao::Desativa(const QString& Usuario)
{
    executarComUsuario(Conexao(), QStringLiteral("Update CadUsua Set Ativo = 'N' Where Usuario = :PUsuario"), Usuario);
}

// Stores Hash exactly as received, so hashing has to happen before the call.
void TCadusuaDao::GravaSenha(const QString& Usuario, const QString& Hash)
{
    TSQLQuery q(Conexao());
    // The pieces carry no spaces at their ends, so the statement depends on SQL() keeping them
    // apart as separate lines.
    q.SQL() << QStringLiteral("update CADUSUA set") << QStringLiteral("Senha = :PSenha")
            << QStringLiteral("where USUARIO = :PUsuario");
    q.ParamByName(QStringLiteral("PSenha")).SetAsString(Hash);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

// nullopt means that the user does not exist; an existing user gives a text even when the column
// holds nothing.
std::optional<QString> TCadusuaDao::Alfa(const QString& Usuario)
{
    TSQLQuery alfa(Conexao());
    alfa.SQL() << QStringLiteral("Select Alfa From CadUsua Where Usuario = :PUsuario");
    alfa.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    alfa.Open();
    std::optional<QString> r;
    if (!alfa.IsEmpty())
        r = alfa.FieldByName(QStringLiteral("ALFA")).AsString();
    alfa.Close();
    return r;
}

// The value also affects PesquisaUsuarios, where one particular ALFA overrides the access type
// shown.
void TCadusuaDao::GravaAlfa(const QString& Usuario, const QString& Alfa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Update CadUsua Set Alfa = :PALfa Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PALfa")).SetAsString(Alfa);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

// A missing user gives an empty text, so the result does not tell whether the user exists.
QString TCadusuaDao::OrdenaMenu(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select OrdenaMenu From CadUsua Where Usuario = :Usuario");
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ORDENAMENU")).AsString();
}

void TCadusuaDao::GravaOrdenaMenu(const QString& Usuario, const QString& Valor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Update CadUsua Set OrdenaMenu = :OrdenaMenu Where Usuario = :Usuario");
    q.ParamByName(QStringLiteral("OrdenaMenu")).SetAsString(Valor);
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.ExecSQL();
}

// Only a stored 1 counts as permission; any other number or a missing user gives false.
bool TCadusuaDao::DisparaEnvioXml(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DISPARAENVIOXML FROM CADUSUA WHERE USUARIO = :PUSUARIO");
    q.ParamByName(QStringLiteral("PUSUARIO")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("DISPARAENVIOXML")).AsInteger() == 1;
}

// As with Alfa, an absent user is reported as nullopt and not as an empty text.
std::optional<QString> TCadusuaDao::AlfaDoMenu(const QString& Usuario)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = :USUARIO");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ALFA")).AsString();
}
