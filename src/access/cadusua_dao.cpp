#include "access/cadusua_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

// Columns that neither loader reads (other code fills them).
bool colunaNaoLidaUsuario(const QString& p)
{
    static const QSet<QString> nomes = {QStringLiteral("CodigoAleatorio"), QStringLiteral("PermissaoAbaPreco"),
                                        QStringLiteral("TpvendaAutCheckout")};
    return nomes.contains(p);
}

// The first column that later schema versions added: from it on, a column
// is read only when the result set has it.
constexpr const char* kPrimeiraColunaOpcionalUsuario = "IdUsuarioJava";
// Read always by the list loader, only when present by the one-user loader.
bool opcionalNoUsuarioUnico(const QString& p)
{
    return p == QLatin1String("HabilitaPrecodeCustoOrdProd") || p == QLatin1String("CancelaFaturamentoAposPrazo");
}

void atribuirColunaUsuario(TCadusua& u, const QMetaProperty& prop, TField& campo)
{
    QVariant valor;
    switch (prop.metaType().id()) {
    case QMetaType::Bool:
        valor = campo.AsInteger() == 1;
        break;
    case QMetaType::Int:
        valor = campo.AsInteger();
        break;
    case QMetaType::Double:
        valor = campo.AsFloat();
        break;
    case QMetaType::QDateTime:
        valor = campo.IsNull() ? QDateTime() : campo.AsDateTime();
        break;
    default:
        valor = campo.AsString();
        break;
    }
    prop.writeOnGadget(&u, valor);
}

std::unique_ptr<TCadusua> carregarUsuario(TSQLQuery& q, bool lista)
{
    auto u = std::make_unique<TCadusua>();
    const QMetaObject& mo = TCadusua::staticMetaObject;
    bool opcional = false;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty prop = mo.property(i);
        const QString nome = QString::fromLatin1(prop.name());
        if (nome == QLatin1String(kPrimeiraColunaOpcionalUsuario))
            opcional = true;
        if (colunaNaoLidaUsuario(nome))
            continue;
        const QString coluna = TCadusua::ColunaDaPropriedade(nome);
        if (opcional || (!lista && opcionalNoUsuarioUnico(nome))) {
            if (TField* campo = q.FindField(coluna))
                atribuirColunaUsuario(*u, prop, *campo);
        } else {
            atribuirColunaUsuario(*u, prop, q.FieldByName(coluna));
        }
    }
    u->SetUsuario(u->GetUsuario().trimmed());
    return u;
}

// The property of that name (any case); raises when TCadusua has none.
QMetaProperty propriedadeUsuario(const QString& Nome)
{
    const QMetaObject* mo = &TCadusua::staticMetaObject;
    const int i = objetoRtti::indicePropriedade(mo, Nome.trimmed());
    if (i < 0)
        throw Exception(QStringLiteral("Propriedade \"%1\" não encontrada no usuário.").arg(Nome));
    return mo->property(i);
}

}  // namespace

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

    TSQLQuery q(conexao_);
    QString sql = QStringLiteral("SELECT * FROM CADUSUA ");
    if (SomenteAtivos)
        sql += QStringLiteral(" WHERE CADUSUA.ATIVO = 'S' ");
    sql += QStringLiteral(" ORDER BY ") + ordem;
    q.SQL() << sql;
    q.Open();
    auto lista = std::make_unique<TColCadusua>();
    for (q.First(); !q.Eof(); q.Next()) {
        auto u = carregarUsuario(q, true);
        if (!IncluirAdmin && u->GetUsuario() == QLatin1String("ADMIN"))
            continue;
        lista->Adicionar(u.release());
    }
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCadusua> TCadusuaDao::BuscaUsuario(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM CADUSUA      WHERE USUARIO = :USUARIO ");
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return carregarUsuario(q, false);
}

std::unique_ptr<TColCadusua> TCadusuaDao::ListaPermissao(const QString& Coluna)
{
    const QMetaProperty prop = propriedadeUsuario(Coluna);
    const QString coluna = TCadusua::ColunaDaPropriedade(QString::fromLatin1(prop.name()));
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Usuario, ") + coluna << QStringLiteral("  From Cadusua               ")
            << QStringLiteral(" Where Cadusua.Ativo = 'S' ") << QStringLiteral(" Order By Usuario            ");
    q.Open();
    auto lista = std::make_unique<TColCadusua>();
    for (q.First(); !q.Eof(); q.Next()) {
        auto u = std::make_unique<TCadusua>();
        u->SetUsuario(q.FieldByName(QStringLiteral("Usuario")).AsString().trimmed());
        atribuirColunaUsuario(*u, prop, q.FieldByName(coluna));
        lista->Adicionar(u.release());
    }
    return lista;
}

bool TCadusuaDao::GravaPermissao(const QString& Coluna, const TColCadusua& Usuarios)
{
    const QMetaProperty prop = propriedadeUsuario(Coluna);
    const QString coluna = TCadusua::ColunaDaPropriedade(QString::fromLatin1(prop.name()));
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE CADUSUA SET             ")
            << QStringLiteral("       ") + coluna + QStringLiteral(" = :") + coluna
            << QStringLiteral(" WHERE USUARIO = :USUARIO      ");
    for (const TCadusua* u : Usuarios.Itens()) {
        const QVariant v = prop.readOnGadget(u);
        TParam& p = q.ParamByName(coluna);
        switch (prop.metaType().id()) {
        case QMetaType::Bool:
            p.SetAsInteger(v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
            p.SetAsInteger(std::abs(v.toInt()));
            break;
        case QMetaType::Double:
            p.SetAsFloat(std::fabs(v.toDouble()));
            break;
        default:
            p.SetAsString(v.toString());
            break;
        }
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(u->GetUsuario());
        q.ExecSQL();
    }
    return true;
}

bool TCadusuaDao::PermiteListaClientes(const QString& Usuario)
{
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT COUNT(PERMISSAOLISTACLIENTES) AS PERMISSAO ")
                << QStringLiteral("  FROM CADUSUA                                    ")
                << QStringLiteral(" WHERE PERMISSAOLISTACLIENTES = 1                 ");
        q.Open();
        if (q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0)
            return true;
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PERMISSAOLISTACLIENTES ") << QStringLiteral("  FROM CADUSUA                ")
            << QStringLiteral(" WHERE USUARIO = :PUSUARIO    ");
    q.ParamByName(QStringLiteral("PUSUARIO")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return false;
    return q.FieldByName(QStringLiteral("PERMISSAOLISTACLIENTES")).AsInteger() != 0;
}

QStringList TCadusuaDao::ListaUsuariosAtivosFilial(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT USUARIO                                           ")
            << QStringLiteral("  FROM CADUSUA                                           ")
            << QStringLiteral(" WHERE CADUSUA.ATIVO = 'S'                             ")
            << QStringLiteral("   AND (COALESCE(CADUSUA.CODEMPRESA, '') = ''        ")
            << QStringLiteral("    OR COALESCE(CADUSUA.CODEMPRESA, '') = :PCODEMPRESA)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
    return nomes;
}
