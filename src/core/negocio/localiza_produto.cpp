#include "core/negocio/localiza_produto.h"

#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"

namespace {

enum class Busca { Codigo, Referencia, Fabricante, Nenhuma };

const QString kCodigo = QStringLiteral("Código Produto");
const QString kReferencia = QStringLiteral("Referência");
const QString kFabricante = QStringLiteral("Referência Fabricante");

Busca buscaDoNome(const QString& Nome)
{
    if (Nome == kCodigo)
        return Busca::Codigo;
    if (Nome == kReferencia)
        return Busca::Referencia;
    if (Nome == kFabricante)
        return Busca::Fabricante;
    return Busca::Nenhuma;
}

bool abre(TSQLQuery& Query, const QString& Condicao, const QString& Parametro, const QString& Valor, bool SomenteAtivos)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("Select * From Produto") << Condicao;
    if (SomenteAtivos)
        Query.SQL() << QStringLiteral(" And Ativo <> 'N' ");
    Query.ParamByName(Parametro).Value = Valor;
    Query.Open();
    return !Query.IsEmpty();
}

class Localizador {
public:
    Localizador(QString& Codigo, TSQLQuery& Query, bool SomenteAtivos, int Tecla)
        : codigo_(Codigo), query_(Query), somenteAtivos_(SomenteAtivos), tecla_(Tecla)
    {
    }

    // One lookup; on a hit ChaveAchada is set. ReferenciaExigeEnter: the
    // reference only counts when the entry was finished with Enter.
    bool tentar(Busca Qual, QString& ChaveAchada, bool ReferenciaExigeEnter = false)
    {
        switch (Qual) {
        case Busca::Codigo:
            if (tecla_ != 13 || codigo_.size() > 6)
                return false;
            if (!porCodigo())
                return false;
            codigo_ = FStrZero(codigo_, 6);
            ChaveAchada = kCodigo;
            return true;
        case Busca::Referencia:
            if (!abre(query_, QStringLiteral("Where ReFerencia = :PReferencia"), QStringLiteral("PReferencia"),
                      codigo_.left(20), somenteAtivos_)
                || (ReferenciaExigeEnter && tecla_ != 13))
                return false;
            ChaveAchada = kReferencia;
            return true;
        case Busca::Fabricante:
            if (!abre(query_, QStringLiteral("Where RefFabricante = :PRefFabricante"), QStringLiteral("PRefFabricante"),
                      codigo_.left(20), somenteAtivos_))
                return false;
            ChaveAchada = kFabricante;
            return true;
        case Busca::Nenhuma:
            break;
        }
        return false;
    }

    bool porCodigo()
    {
        return abre(query_, QStringLiteral("Where CodProd = :PCodProd"), QStringLiteral("PCodProd"),
                    FStrZero(codigo_.left(6), 6), somenteAtivos_);
    }

    // The last resort: a variant's barcode, then the code as it stands.
    bool porCodigoBarraGrade(const QString& ControleGrade, QString& ChaveAchada)
    {
        if (ControleGrade == QLatin1String("S")) {
            query_.Close();
            query_.SQL().clear();
            query_.SQL() << QStringLiteral("select ProdGrade.codprod from prodgrade where prodgrade.codbarra = :CodBarra");
            query_.ParamByName(QStringLiteral("CodBarra")).Value = codigo_;
            query_.Open();
            codigo_ = query_.IsEmpty() ? QString() : query_.FieldByName(QStringLiteral("CODPROD")).AsString();
        }
        if (!porCodigo())
            return false;
        ChaveAchada = QStringLiteral("Cód.Barra Grade");
        return true;
    }

private:
    QString& codigo_;
    TSQLQuery& query_;
    bool somenteAtivos_;
    int tecla_;
};

}  // namespace

bool FLocalizaProduto(QString& Codigo, TSQLQuery& Query, const TChavesLocalizaProduto& Chaves, bool SomenteAtivos,
                      QString& ChaveAchada, int Tecla)
{
    Codigo = Codigo.toUpper();
    if (Codigo.isEmpty())
        return false;
    Localizador l(Codigo, Query, SomenteAtivos, Tecla);

    const Busca primeira = buscaDoNome(Chaves.Chave1);
    if (primeira != Busca::Nenhuma) {
        if (l.tentar(primeira, ChaveAchada))
            return true;
        const Busca segunda = buscaDoNome(Chaves.Chave2);
        if (segunda != Busca::Nenhuma && segunda != primeira) {
            if (l.tentar(segunda, ChaveAchada))
                return true;
            const Busca terceira = buscaDoNome(Chaves.Chave3);
            if (terceira != Busca::Nenhuma && terceira != primeira && terceira != segunda
                && l.tentar(terceira, ChaveAchada))
                return true;
        }
    } else if (Chaves.Chave1.startsWith(QLatin1String("Ref"))) {
        if (l.tentar(Busca::Referencia, ChaveAchada, true) || l.tentar(Busca::Codigo, ChaveAchada))
            return true;
    } else if (l.tentar(Busca::Codigo, ChaveAchada)) {
        return true;
    }
    return l.porCodigoBarraGrade(Chaves.ControleGrade, ChaveAchada);
}
