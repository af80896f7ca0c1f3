/*
 * Tries the configured lookups one after another on the caller's query and stops at the first that
 * finds a product. FLocalizaProduto turns the configured names into Busca values and chooses the
 * order, while Localizador runs each lookup and reports which one hit. Both work on the caller's
 * Codigo by reference, so the upper-casing, the padding and a code taken from a variant's barcode
 * are all visible to the caller afterwards.
 */
#include "core/negocio/localiza_produto.h"

#include "core/db/sql_query.h"
#include "core/negocio/consultas_produto.h"
#include "core/texto/preenchimento.h"

namespace {

enum class Busca { Codigo, Referencia, Fabricante, Nenhuma };

// Compared letter for letter with the configured names and also handed back in ChaveAchada, so
// changing a text here affects both uses.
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

// Keeps references to the caller's code and query, so it must not outlive the call that created
// it.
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
            // Code lookup needs Enter (13) and at most six characters, so a longer entry such as a
            // barcode is left to the other lookups.
            if (tecla_ != 13 || codigo_.size() > 6)
                return false;
            if (!porCodigo())
                return false;
            // Padded after the hit, so a miss leaves the typed text intact for the next lookup.
            // "123" becomes "000123".
            codigo_ = FStrZero(codigo_, 6);
            ChaveAchada = kCodigo;
            return true;
        case Busca::Referencia:
            if (!TConsultasProduto::AbrePorReferencia(query_, codigo_.left(20), somenteAtivos_)
                || (ReferenciaExigeEnter && tecla_ != 13))
                return false;
            ChaveAchada = kReferencia;
            return true;
        case Busca::Fabricante:
            if (!TConsultasProduto::AbrePorRefFabricante(query_, codigo_.left(20), somenteAtivos_))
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
        return TConsultasProduto::AbrePorCodigo(query_, FStrZero(codigo_.left(6), 6), somenteAtivos_);
    }

    // The last resort: a variant's barcode, then the code as it stands.
    bool porCodigoBarraGrade(const QString& ControleGrade, QString& ChaveAchada)
    {
        if (ControleGrade == QLatin1String("S")) {
            // The barcode is replaced by the product code it leads to before porCodigo opens the
            // product on the same query.
            codigo_ = TConsultasProduto::CodigoDaGrade(query_, codigo_);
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
        // A blank, unknown or repeated second name ends the chain, and the third name is then not
        // looked at.
        if (segunda != Busca::Nenhuma && segunda != primeira) {
            if (l.tentar(segunda, ChaveAchada))
                return true;
            const Busca terceira = buscaDoNome(Chaves.Chave3);
            if (terceira != Busca::Nenhuma && terceira != primeira && terceira != segunda
                && l.tentar(terceira, ChaveAchada))
                return true;
        }
    } else if (Chaves.Chave1.startsWith(QLatin1String("Ref"))) {
        // Serves names that begin with "Ref" but match neither known reference name exactly. The
        // reference then needs Enter to count, and the code is tried next.
        if (l.tentar(Busca::Referencia, ChaveAchada, true) || l.tentar(Busca::Codigo, ChaveAchada))
            return true;
    } else if (l.tentar(Busca::Codigo, ChaveAchada)) {
        return true;
    }
    return l.porCodigoBarraGrade(Chaves.ControleGrade, ChaveAchada);
}
