#pragma once

#include <QString>
#include <memory>

// The check of product references as GS1 barcodes (GTIN), which the
// authorities apply to NF-e and NFC-e items: the registers run it on every
// reference typed, and may let the user keep one that fails. The check
// reads nothing from the database. Main thread only.
class TGTINController {
public:
    static TGTINController* get();
    static TGTINController* getInstancia() { return get(); }
    // Frees the singleton (between tests).
    static void destruirInstancia();
    // Puts the check in the product register's slot for barcode checks.
    static void Registrar();

    TGTINController(const TGTINController&) = delete;
    TGTINController& operator=(const TGTINController&) = delete;

    // True for a blank reference and for one that passes the GS1 prefix, the
    // check digit and the Brazilian prefix (789 or 790), in that order. A
    // failure is silent without Perguntar; with it the user is told the
    // first failure and asked whether to keep the reference: Yes sets
    // Mantida and gives true.
    bool FValidaGTIN(const QString& Referencia, bool Perguntar);
    // FValidaGTIN; when it gives true, Mantida receives whether the
    // reference was kept. On false Mantida is left as it was.
    bool FValidaGTINMantida(const QString& Referencia, bool& Mantida, bool Perguntar);

    // The last check failed and the user kept the reference.
    bool Mantida = false;

private:
    TGTINController() = default;
    ~TGTINController() = default;
    friend struct std::default_delete<TGTINController>;
};
