#include "model/pedidos/parceiros/clientes/ficha_cadastral_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kTabela = u"FICHACADASTRAL"_s;
}  // namespace

TFichaCadastralDao::TFichaCadastralDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

const QStringList& TFichaCadastralDao::Colunas()
{
    static const QStringList colunas = {
        u"NOMECLI"_s,       u"DATANASCIMENTOCLI"_s, u"CGCCPFCLI"_s,       u"ENDERECORESCLI"_s,
        u"NUMERORESCLI"_s,  u"BAIRRORESCLI"_s,      u"UFRESCLI"_s,        u"CODCIDADERESCLI"_s,
        u"CEPRESCLI"_s,     u"TELEFONECLI"_s,       u"CELULARCLI"_s,      u"EMAILCLI"_s,
    };
    return colunas;
}

std::optional<QHash<QString, QVariant>> TFichaCadastralDao::DadosDoCliente(const QString& CodCliente)
{
    if (conexao_->ColunasDaTabela(kTabela).isEmpty())
        return std::nullopt;
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 "_s + Colunas().join(u", "_s) + u" FROM FICHACADASTRAL WHERE CODCLIENTE = :CODCLIENTE"_s,
        {{u"CODCLIENTE"_s, CodCliente}});
    if (linha.isEmpty())
        return std::nullopt;
    QHash<QString, QVariant> r;
    for (auto i = linha.cbegin(); i != linha.cend(); ++i)
        r.insert(i.key().toUpper(), i.value());
    return r;
}

void TFichaCadastralDao::AtualizaDoCliente(const QString& CodCliente, const QHash<QString, QVariant>& Colunas)
{
    // Only the columns kept in step are named: the statement's names come
    // from this class, the values are bound.
    QStringList sets;
    db::ValoresSql valores;
    for (const QString& c : TFichaCadastralDao::Colunas()) {
        if (!Colunas.contains(c))
            continue;
        sets << c + u" = :"_s + c;
        valores.append({c, Colunas.value(c)});
    }
    if (sets.isEmpty())
        return;
    valores.append({u"CODCLIENTE"_s, CodCliente});
    db::ExecutarSql(conexao_, u"UPDATE FICHACADASTRAL SET "_s + sets.join(u", "_s) + u" WHERE CODCLIENTE = :CODCLIENTE"_s,
                    valores);
}
