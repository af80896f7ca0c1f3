#include "core/sessao/tabela_acessos.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/valores_login.h"

namespace {

std::unique_ptr<TSQLQuery>& queryAcessos()
{
    static std::unique_ptr<TSQLQuery> q;
    return q;
}

std::unique_ptr<TSQLQuery>& queryCadUsua()
{
    static std::unique_ptr<TSQLQuery> q;
    return q;
}

bool superUsuario(const QString& Usuario)
{
    return Usuario == QLatin1String("ADMIN") || Usuario == QLatin1String("MESTRE");
}

bool offline = false;

}  // namespace

namespace modoOffline {

bool ativo() { return offline; }
void definir(bool Valor) { offline = Valor; }

}  // namespace modoOffline

void TTabelaAcessos::Adicionar(const QString& Form, const QString& Nivel)
{
    linhas_.append({Form.left(50), Nivel.left(1)});
}

bool TTabelaAcessos::Existe(const QString& Form) const
{
    return Localizar(Form) != nullptr;
}

const QString* TTabelaAcessos::Localizar(const QString& Form) const
{
    for (const Linha& l : linhas_)
        if (l.Form == Form)
            return &l.Nivel;
    return nullptr;
}

TTabelaAcessos& TabelaAcessos()
{
    static TTabelaAcessos tabela;
    return tabela;
}

void PCriaTabelaAcessos(TSQLConnection* Conexao)
{
    TabelaAcessos().Limpar();
    auto acessos = std::make_unique<TSQLQuery>(Conexao);
    acessos->SQL() << QStringLiteral("Select * From Acessos");
    acessos->Open();
    auto cadUsua = std::make_unique<TSQLQuery>(Conexao);
    cadUsua->SQL() << QStringLiteral("Select * From CadUsua");
    cadUsua->Open();
    queryAcessos() = std::move(acessos);
    queryCadUsua() = std::move(cadUsua);
}

TSQLQuery* QueryAcessos() { return queryAcessos().get(); }
TSQLQuery* QueryCadUsua() { return queryCadUsua().get(); }

void PLiberaTabelaAcessos()
{
    queryAcessos().reset();
    queryCadUsua().reset();
    TabelaAcessos().Limpar();
}

void FNivelAcessoForm(const QString& NomeForm, QString& Nivel)
{
    const QString* n = TabelaAcessos().Localizar(NomeForm.toUpper());
    Nivel = n ? *n : QStringLiteral("0");
}

QString FNivelAcessoNomeForm(const QString& NomeForm)
{
    const bool pdvFiscal = NomeForm.toUpper() == QLatin1String("FPDVNFISC");
    if (superUsuario(ValoresLogin().UsuarioLogado))
        return modoOffline::ativo() ? QStringLiteral("1") : QStringLiteral("3");
    QString nivel;
    FNivelAcessoForm(NomeForm.toUpper(), nivel);
    if (modoOffline::ativo() && !pdvFiscal && (nivel == QLatin1String("2") || nivel == QLatin1String("3")))
        nivel = QStringLiteral("1");
    return nivel;
}

void PDefineNivelTodos(const QString& Nivel, const QStringList* Excecoes)
{
    QStringList excecoes;
    if (Excecoes)
        for (const QString& e : *Excecoes)
            excecoes << e.toUpper();
    for (TTabelaAcessos::Linha& l : TabelaAcessos().Linhas())
        if (!excecoes.contains(l.Form.toUpper()))
            l.Nivel = Nivel.left(1);
}

bool FUsuarioLogadoGerente(TSQLConnection* Conexao)
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    if (superUsuario(usuario.toUpper()))
        return true;
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT GERENTE FROM CADUSUA ")
                << QStringLiteral(" WHERE TRIM(USUARIO) = :pUsuario ")
                << QStringLiteral("   AND CODEMPRESA = :pCodEmpresa ")
                << QStringLiteral("   AND ATIVO = 'S' ");
        q.ParamByName(QStringLiteral("pUsuario")).SetAsString(usuario.trimmed());
        q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(ValoresLogin().FilialLogada);
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("GERENTE")).AsString() == QLatin1String("S");
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao verificar permissão do usuário.\r") + MensagemDe(e));
    }
}

bool FUsuarioGerente(TSQLConnection* Conexao, const QString& Usuario)
{
    if (superUsuario(Usuario))
        return true;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 GERENTE FROM CADUSUA WHERE USUARIO = :USUARIO ");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("GERENTE")).AsString() == QLatin1String("S");
}

void PAlteraContexto(const QString& Usuario, const QString& CodEmpresa, const QString& Contexto)
{
    TSQLQuery q(dbMovanta::atual());
    q.SQL() << QStringLiteral("execute procedure PALTERA_CONTEXTO(:USUARIO,:CODEMPRESA,:CONTEXTO)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CONTEXTO")).SetAsString(Contexto);
    q.ExecSQL();
}

bool FExisteProcedure(const QString& Nome, TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QUANT FROM RDB$PROCEDURES ")
            << QStringLiteral(" WHERE UPPER(TRIM(RDB$PROCEDURE_NAME)) = :NOME ");
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome.trimmed().toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("QUANT")).AsInteger() > 0;
}
