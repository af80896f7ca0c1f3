#include "params/parafat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <QSet>
#include <QStringList>

namespace colunasParafat {

// Properties whose column bears another name.
const QHash<QString, QString>& colunasRenomeadas()
{
    static const QHash<QString, QString> mapa{
        {QStringLiteral("AnpGeraOrigCombCodArq"), QStringLiteral("ANPGERAORIGCOMBCOLCODARQ")},
        {QStringLiteral("UtilizarDescAtcOrcamento"), QStringLiteral("UTILIZAR_DESC_ATC_ORCAMENTO")},
        {QStringLiteral("UtilizarDescAtcPrevenda"), QStringLiteral("UTILIZAR_DESC_ATC_PREVENDA")},
        {QStringLiteral("UtilizarDescAtcNFe"), QStringLiteral("UTILIZAR_DESC_ATC_NFE")},
        {QStringLiteral("UtilizarDescAtcNFCe"), QStringLiteral("UTILIZAR_DESC_ATC_NFCE")},
    };
    return mapa;
}

QString colunaDe(const QMetaProperty& p)
{
    const QString nome = QString::fromLatin1(p.name());
    return colunasRenomeadas().value(nome, nome.toUpper());
}

// Columns added by later versions of the schema: read only when the database
// has them, so that an older database still loads (with the object's initial
// values in their place). USARMVACADPRODREDUCAOBASE is among them because
// the tax engine asks the loaded object for it.
const QSet<QString>& colunasOpcionais()
{
    static const QSet<QString> colunas{
        QStringLiteral("USANFELOTE"),
        QStringLiteral("CONSIDERAQTDRESERVADAINV"),
        QStringLiteral("INCLUIFATORCONVERSAOUM"),
        QStringLiteral("EXIBE_REF_FABRIC"),
        QStringLiteral("TIPO_COMISSAO_ESCALONADA"),
        QStringLiteral("MUDARCHAT"),
        QStringLiteral("LINKCHATQVD1"),
        QStringLiteral("LINKCHATQVD2"),
        QStringLiteral("CODOPERPADRAO"),
        QStringLiteral("VALIDASTSAIDAGRAVACAOPRODUTO"),
        QStringLiteral("ORDEMEXIBICAOGRADE"),
        QStringLiteral("ANPGERAORIGCOMBCOLCODARQ"),
        QStringLiteral("UTILIZAR_DESC_ATC_ORCAMENTO"),
        QStringLiteral("UTILIZAR_DESC_ATC_PREVENDA"),
        QStringLiteral("UTILIZAR_DESC_ATC_NFE"),
        QStringLiteral("UTILIZAR_DESC_ATC_NFCE"),
        QStringLiteral("USARMVACADPRODREDUCAOBASE"),
    };
    return colunas;
}

// Never read: the model keeps it empty.
const QString& colunaNaoLida()
{
    static const QString coluna = QStringLiteral("CTACXAPADRAO");
    return coluna;
}

// Left out of the update: CTACXAPADRAO is not loaded, and the product
// register writes USARMVACADPRODREDUCAOBASE itself.
bool gravada(const QString& Coluna)
{
    return Coluna != colunaNaoLida() && Coluna != QLatin1String("USARMVACADPRODREDUCAOBASE");
}

// The text columns kept in blobs.
bool ehBlob(const QString& Coluna)
{
    static const QSet<QString> blobs{
        QStringLiteral("OBSERVACAONF"),       QStringLiteral("DADOSADICNF"),
        QStringLiteral("FORMULAPC"),          QStringLiteral("PRECOCUSTOLUCROREAL"),
        QStringLiteral("PRECOCUSTOLUCROPRESUMIDO"),
    };
    return blobs.contains(Coluna);
}

}  // namespace colunasParafat

TParafatDao::TParafatDao(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(Conexao, QStringLiteral("PARAFAT")))
{
}

TParafatDao::~TParafatDao() = default;

QString TParafatDao::SqlBusca()
{
    return QStringLiteral("Select * From Parafat ");
}

QString TParafatDao::SqlGrava()
{
    QStringList atribuicoes;
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParafat::staticMetaObject)) {
        const QString coluna = colunasParafat::colunaDe(p);
        if (colunasParafat::gravada(coluna))
            atribuicoes << QStringLiteral("  Parafat.%1 = :%1").arg(coluna);
    }
    return QStringLiteral("UPDATE Parafat SET\n") + atribuicoes.join(QStringLiteral(",\n"));
}

std::unique_ptr<TParafat> TParafatDao::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << SqlBusca();
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto parafat = std::make_unique<TParafat>();
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParafat::staticMetaObject)) {
        const QString coluna = colunasParafat::colunaDe(p);
        if (coluna == colunasParafat::colunaNaoLida())
            continue;
        if (colunasParafat::colunasOpcionais().contains(coluna) && !opcionais_->Existe(coluna))
            continue;
        linhaParametros::Ler(p, parafat.get(), q.FieldByName(coluna));
    }
    return parafat;
}

bool TParafatDao::Grava(const TParafat& Parafat)
{
    TSQLQuery q(conexao_);
    q.SQL() << SqlGrava();
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParafat::staticMetaObject)) {
        const QString coluna = colunasParafat::colunaDe(p);
        if (colunasParafat::gravada(coluna))
            linhaParametros::Vincular(q.ParamByName(coluna), p, &Parafat, colunasParafat::ehBlob(coluna));
    }
    try {
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParafatDao.\rMotivo: ")
                        + MensagemDe(e));
    }
    return q.RowsAffected() > 0;
}
