#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QString>
#include <memory>

class TCopiaTipoOperacao;

// The values of a product's goods mirror, in the layout's order.
struct TValoresEspelhoMercadoria {
    QString CodProd;
    QString Referencia;
    QString CodCest;
    QString CodigoNcm;
    QString Descricao;
    QString IndicadorST;
    QString Aliquota;  // the four-character rate text
    double Preco = 0;
    QString Cnpj;
    QString Unidade;
    QString Iat;
    QString Ippt;
};

// The two outputs that keep others in step with a saved product: the copy
// of its PRODUTO row in the installation's secondary fiscal database (when
// one is set apart from the register's own, the database of the operation
// types' copy), and the digest of its goods mirror in PRODUTODETALHE.
//
// The secondary database is best effort: each copy or removal runs in a
// transaction of its own there, once the register's own work is kept; a
// failure is warned and rolled back there, and the register goes on.
class TBancoFiscalCadProd {
public:
    explicit TBancoFiscalCadProd(TContextoCadProd& Contexto);
    ~TBancoFiscalCadProd();

    // A secondary database apart from the register's is open ("btExportar"
    // shows); without it the copy and the removal do nothing.
    bool CopiaAtiva() const;

    // The stored product of that code added to or replaced in the secondary
    // database, the columns both tables hold.
    void PCopiaParaRemoto(const QString& CodProd);
    // The product, already gone from the register's database, removed from
    // the secondary one (nothing to say when it was never there).
    void PApagaRemoto(const QString& CodProd);
    // The product on screen exported.
    void btExportarClick();

    // The mirror of the stored product digested into its detail row (none:
    // nothing stored, no error). A failure of that write is warned; the
    // caller goes on.
    void PGravaEspelhoMercadoria(const QString& CodProd);

    // The mirror's 25 lines, each ended by CR LF.
    static QString PGeraEspelhoMercadoria(const TValoresEspelhoMercadoria& Valores);
    // The MD5 of the mirror's Windows-1252 bytes, 32 upper-case hex digits.
    static QString FMD5Espelho(const QString& Espelho);
    // The four-character rate text of the mirror: the ISS rate of a service,
    // 0 under substitution, else the PDV ICMS rate when above 0 or the
    // regime-00 rate; times 100, its shortest text, its last four characters
    // zero-padded.
    static QString FAliquotaMercadoria(const QString& TipoProd, const QString& Substrib, double AliqIss,
                                       double AliqIcmsPdv, double AliqIcmsReg00);
    // S service, F substitution, T taxed, I exempt, N not taxed.
    static QString FIndicadorSTMercadoria(const QString& TipoProd, const QString& Substrib,
                                          const QString& IsentoOutras, const QString& Aliquota, double BaseIcmsReg00);

private:
    TContextoCadProd& ctx_;
    std::unique_ptr<TCopiaTipoOperacao> secundario_;
};
