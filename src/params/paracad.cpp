#include "params/paracad.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <QMetaProperty>

namespace {

// The columns added to PARACAD by later versions, read only where present.
const QStringList& colunasOpcionais()
{
    static const QStringList colunas = {
        QStringLiteral("CLIENTEUTILIZAENDERECOUNICO"), QStringLiteral("ICMSPFFORAUFPRODSTENT"),
        QStringLiteral("EXIBEPRECOCUSTOULTIMASENTRADAS"), QStringLiteral("AUDITORIACANCELAMENTO"),
        QStringLiteral("BLOQALTCNPJCPFCLIENTE"), QStringLiteral("USAINTEGRACAOCOMCATALOGODIGITAL"),
        QStringLiteral("BUSCACEPBRASILAPI"), QStringLiteral("BLOQLOGINDATASUPSERV"),
        QStringLiteral("ATUALIZAMVGERALINVENTA")};
    return colunas;
}

// The user-register switch is read, and bound, under a name of its own: the
// user register's station check reads it under that alias too.
const QString kAliasAcessaUsuario = QStringLiteral("ACESSAUSUARIOSERVIDOR");

QString colunaDe(const QMetaProperty& Propriedade)
{
    const QString nome = QString::fromLatin1(Propriedade.name());
    if (nome == QLatin1String("BloqueiaAlteracaoCNPJCPFCliente"))
        return QStringLiteral("BLOQALTCNPJCPFCLIENTE");
    return nome.toUpper();
}

// Name of the result column and of the statement parameter of a property.
QString nomeLigacaoDe(const QMetaProperty& Propriedade)
{
    const QString coluna = colunaDe(Propriedade);
    return coluna == QLatin1String("ACESSACADUSUARIOSOMENTESERVIDOR") ? kAliasAcessaUsuario : coluna;
}

const QMetaObject& classe()
{
    return TParacad::staticMetaObject;
}

QString textoInsert()
{
    QStringList colunas;
    QStringList parametros;
    for (const QMetaProperty& p : linhaParametros::Propriedades(classe())) {
        colunas << colunaDe(p);
        parametros << QLatin1Char(':') + nomeLigacaoDe(p);
    }
    return QStringLiteral("INSERT INTO PARACAD(") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + parametros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString textoUpdate()
{
    QStringList atribuicoes;
    for (const QMetaProperty& p : linhaParametros::Propriedades(classe()))
        atribuicoes << colunaDe(p) + QStringLiteral(" = :") + nomeLigacaoDe(p);
    // No WHERE: the table holds the installation's one row.
    return QStringLiteral("UPDATE PARACAD SET ") + atribuicoes.join(QStringLiteral(", "));
}

// Runs the write with every column bound from the model; the rows changed.
int gravar(TSQLConnection* Conexao, const QString& Texto, const TParacad& Paracad)
{
    TSQLQuery q(Conexao);
    q.SQL() << Texto;
    for (const QMetaProperty& p : linhaParametros::Propriedades(classe())) {
        // The e-mail signature is a text blob.
        linhaParametros::Vincular(q.ParamByName(nomeLigacaoDe(p)), p, &Paracad,
                                  qstrcmp(p.name(), "Assinaturasmtp") == 0);
    }
    q.ExecSQL();
    return q.RowsAffected();
}

// The failure of a write with the DAO's text in front of the cause; a
// database error keeps its codes for the callers that react to them.
[[noreturn]] void relancar(const QString& Acao, const std::exception& e)
{
    const QString texto = QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TParacadDao.\rMotivo: ").arg(Acao)
                          + MensagemDe(e);
    if (const auto* erro = dynamic_cast<const db::EDatabaseError*>(&e))
        throw db::EDatabaseError(texto, erro->SqlCode(), erro->GdsCodes(), erro->Sql());
    throw Exception(texto);
}

}  // namespace

TParacadDao::TParacadDao(TSQLConnection* Conexao)
    : conexao_(Conexao), colunasOpcionais_(Conexao, QStringLiteral("PARACAD"))
{
}

std::unique_ptr<TParacad> TParacadDao::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PARACAD.*, PARACAD.ACESSACADUSUARIOSOMENTESERVIDOR AS %1 FROM PARACAD")
                   .arg(kAliasAcessaUsuario);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paracad = std::make_unique<TParacad>();
    for (const QMetaProperty& p : linhaParametros::Propriedades(classe())) {
        const QString coluna = colunaDe(p);
        if (colunasOpcionais().contains(coluna) && !colunasOpcionais_.Existe(coluna))
            continue;
        linhaParametros::Ler(p, paracad.get(), q.FieldByName(nomeLigacaoDe(p)));
    }
    return paracad;
}

bool TParacadDao::Inserir(const TParacad& Paracad)
{
    try {
        static const QString texto = textoInsert();
        return gravar(conexao_, texto, Paracad) > 0;
    } catch (const std::exception& e) {
        relancar(QStringLiteral("inserir"), e);
    }
}

bool TParacadDao::Atualizar(const TParacad& Paracad)
{
    try {
        static const QString texto = textoUpdate();
        return gravar(conexao_, texto, Paracad) > 0;
    } catch (const std::exception& e) {
        relancar(QStringLiteral("atualizar"), e);
    }
}
