#include "access/cadastro_usuarios.h"

#include "access/acessos_usuario.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/seguranca/hash_senha.h"
#include "params/faturamento/operacoes_usuario.h"

namespace cadastroUsuarios {

namespace {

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

void executarComUsuario(TSQLConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

bool temLinha(TSQLConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

std::optional<QVariantMap> LeUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select * From CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    QVariantMap linha;
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        linha.insert(f.FieldName().toUpper(), f.IsNull() ? QVariant() : f.AsVariant());
    }
    return linha;
}

bool ExisteUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral("Select Usuario From CadUsua Where Usuario = :PUsuario"), Usuario);
}

bool TabelaVazia(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select First 1 Usuario From CadUsua");
    q.Open();
    return q.IsEmpty();
}

void GravaUsuario(TSQLConnection* Conexao, const QString& Usuario, const TColunas& Colunas)
{
    QStringList nomes;
    QStringList marcas;
    QStringList atribuicoes;
    for (qsizetype i = 0; i < Colunas.size(); ++i) {
        nomes << Colunas[i].first;
        marcas << QStringLiteral(":C%1").arg(i);
        atribuicoes << Colunas[i].first + QStringLiteral(" = :C%1").arg(i);
    }
    const bool existe = ExisteUsuario(Conexao, Usuario);
    TSQLQuery q(Conexao);
    if (existe)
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

bool TemColuna(TSQLConnection* Conexao, const QString& Coluna)
{
    return Conexao->ColunasDaTabela(QStringLiteral("CADUSUA")).contains(Coluna.toUpper());
}

bool SenhaRepetida(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Usuario, Senha From CadUsua Where Upper(Usuario) <> :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario.toUpper());
    q.Open();
    for (; !q.Eof(); q.Next())
        if (senha::conferirSenha(Senha, q.FieldByName(QStringLiteral("SENHA")).AsString().trimmed()))
            return true;
    return false;
}

bool TemOperador(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral(" SELECT * FROM operador WHERE operador.usuario = :PUsuario "), Usuario);
}

bool TemMovimentos(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral("SELECT USUARIO FROM MOVLOG WHERE USUARIO = :PUSUARIO  "), Usuario);
}

void ExcluiUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    executarComUsuario(Conexao, QStringLiteral("Delete From CadUsua Where Usuario = :PUsuario"), Usuario);
    acessosUsuario::ExcluiAcessos(Conexao, Usuario);
}

void DesativaUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    executarComUsuario(Conexao, QStringLiteral("Update CadUsua Set Ativo = 'N' Where Usuario = :PUsuario"), Usuario);
}

QList<TTipoOperacao> TiposOperacao(TSQLConnection* Conexao, const QString& Usuario)
{
    QList<TTipoOperacao> r;
    for (const auto& o : parametros::OperacoesAtivasDoUsuario(Conexao, Usuario))
        r.append({o.Codigo, o.Descricao, o.Marcado});
    return r;
}

void GravaTiposOperacao(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos)
{
    parametros::GravaOperacoesDoUsuario(Conexao, Usuario, Codigos);
}

void ExcluiTiposOperacao(TSQLConnection* Conexao, const QString& Usuario)
{
    parametros::ExcluiOperacoesDoUsuario(Conexao, Usuario);
}

QStringList SqlSelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro)
{
    QStringList sql;
    sql << QStringLiteral("select") << Codigo + QStringLiteral(" as Marca,") << Codigo + QStringLiteral(" as Codigo,");
    if (Tabela.trimmed().compare(QLatin1String("TIPOLAN"), Qt::CaseInsensitive) == 0)
        sql << Descricao + QStringLiteral(" || ' - ' || ") << QStringLiteral("CASE ")
            << QStringLiteral("   WHEN TIPO = 'D' THEN 'DÉBITO' ") << QStringLiteral("   WHEN TIPO = 'C' THEN 'CRÉDITO' ")
            << QStringLiteral("ELSE TIPO") << QStringLiteral("END AS Descricao");
    else
        sql << Descricao + QStringLiteral(" as Descricao");
    sql << QStringLiteral("from") << Tabela;
    if (!Filtro.trimmed().isEmpty())
        sql << QStringLiteral("Where ") + Filtro;
    return sql;
}

QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QStringList& Sql)
{
    QList<TItemCodigo> r;
    TSQLQuery q(Conexao);
    q.SQL() = Sql;
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed()});
    return r;
}

QString TextoPrecos(const QList<bool>& Precos)
{
    QString r;
    for (int i = 0; i < 4 && i < Precos.size(); ++i)
        if (Precos[i])
            r += QString::number(i + 1) + QLatin1Char('/');
    if (Precos.size() > 4 && Precos[4])
        r += QLatin1Char('C');
    return r;
}

QList<bool> PrecosDoTexto(const QString& Texto)
{
    return {Texto.contains(QLatin1Char('1')), Texto.contains(QLatin1Char('2')), Texto.contains(QLatin1Char('3')),
            Texto.contains(QLatin1Char('4')), Texto.contains(QLatin1Char('C'))};
}

QStringList CodigosDaLista(const QString& Lista)
{
    QStringList r;
    for (const QString& c : Lista.split(QLatin1Char('/')))
        if (!c.trimmed().isEmpty())
            r << c.trimmed();
    return r;
}

QString ListaDosCodigos(const QStringList& Codigos)
{
    return Codigos.join(QLatin1Char('/'));
}

}  // namespace cadastroUsuarios
