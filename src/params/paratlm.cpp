/*
 * Reads and rewrites the PARATLM settings, which are not kept per branch: neither statement has a
 * WHERE clause. Both directions walk the properties of TParatlm. The read checks the newer columns
 * against the database one at a time and skips those it lacks; the save names every property and
 * binds some of them as blobs. Column sets are held in upper case, so names go through colunaDe
 * before a lookup.
 */
#include "params/paratlm.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <QSet>
#include <QStringList>

namespace colunasParatlm {

// Columns added by later versions of the schema: read only when the database
// has them.
const QSet<QString>& colunasOpcionais()
{
    // Entries must be in upper case, because QSet compares exactly and colunaDe supplies
    // upper-case names.
    static const QSet<QString> colunas{
        QStringLiteral("EXIBIRMSGPARAWINDOWSANTIGO"),    QStringLiteral("MULTIPLASLOCALIZACOESPRODUTO"),
        QStringLiteral("USARCREDITOTODASFILIAISFORNECE"), QStringLiteral("CONCATENAR_PRODUTO_GRADE"),
        QStringLiteral("DATA_CONCATENAR_PRODUTO_GRADE"), QStringLiteral("UTILIZA_QUANTIDADE_ADICIONAL"),
        QStringLiteral("ALIQIRRFPROD"),                  QStringLiteral("MANTERFILTROSNATELA"),
    };
    return colunas;
}

// The text columns kept in blobs.
bool ehBlob(const QString& Coluna)
{
    // Upper case here too; a name in any other case would never match and its column would be
    // bound as ordinary text.
    static const QSet<QString> blobs{
        QStringLiteral("USUARIOSF11"), QStringLiteral("USUARIOSF12"),  QStringLiteral("USUARIOSFATURANF"),
        QStringLiteral("GRAVAVENDA"),  QStringLiteral("GRUPOSBONUS"), QStringLiteral("GRUPOETQPRODPDV"),
    };
    return blobs.contains(Coluna);
}

// Turns a property's name into the form the two sets use, so that UsuariosF11 would be looked up
// as USUARIOSF11.
QString colunaDe(const QMetaProperty& p)
{
    return QString::fromLatin1(p.name()).toUpper();
}

QString sqlGrava()
{
    QStringList atribuicoes;
    // The property's own spelling goes into the parameter name, and Grava asks for the parameters
    // by that same spelling.
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParatlm::staticMetaObject)) {
        const QString nome = QString::fromLatin1(p.name());
        atribuicoes << QStringLiteral("  Paratlm.%1 = :%1").arg(nome);
    }
    return QStringLiteral("UPDATE Paratlm SET\n") + atribuicoes.join(QStringLiteral(",\n"));
}

}  // namespace colunasParatlm

TParatlmDao::TParatlmDao(TSQLConnection* Conexao)
    : opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(Conexao, QStringLiteral("PARATLM")))
{
    NomeTabela = QStringLiteral("PARATLM");
    ClasseModelo = &TParatlm::staticMetaObject;
    this->Conexao = Conexao;
}

// Kept out of line so that TColunasOpcionais is complete when the unique_ptr deletes it.
TParatlmDao::~TParatlmDao() = default;

std::unique_ptr<TParatlm> TParatlmDao::Busca()
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" Select * From Paratlm ");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paratlm = std::make_unique<TParatlm>();
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParatlm::staticMetaObject)) {
        const QString coluna = colunasParatlm::colunaDe(p);
        // The database is asked only about columns in the optional set; one it lacks is skipped
        // before FieldByName, and the model keeps its starting value.
        if (colunasParatlm::colunasOpcionais().contains(coluna) && !opcionais_->Existe(coluna))
            continue;
        linhaParametros::Ler(p, paratlm.get(), q.FieldByName(coluna));
    }
    return paratlm;
}

// True only when the UPDATE reached a row; an empty table gives false, and no row is inserted.
bool TParatlmDao::Grava(const TParatlm& Paratlm)
{
    // Built on the first save and reused, as the model's properties do not change at run time.
    static const QString texto = colunasParatlm::sqlGrava();
    TSQLQuery q(Conexao);
    q.SQL() << texto;
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParatlm::staticMetaObject)) {
        linhaParametros::Vincular(q.ParamByName(QString::fromLatin1(p.name())), p, &Paratlm,
                                  colunasParatlm::ehBlob(colunasParatlm::colunaDe(p)));
    }
    // Only the execution is rewrapped; an error while the parameters are bound passes unchanged.
    try {
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParatlmDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    return q.RowsAffected() > 0;
}
