#pragma once

#include <QString>
#include <memory>

class TNcm;

// The check of NCM codes against the official NCM table, for the product
// register and the invoice items. Where the database lacks the table, or it
// is empty, every code passes: the table is optional. The controller keeps
// nothing between calls and reads on the business layer's shared
// connection at each use. Database errors reach the caller. Main thread
// only.
class TNcmController {
public:
    static TNcmController* get();
    static TNcmController* getInstancia() { return get(); }
    // Frees the singleton (between tests); it holds no data.
    static void destruirInstancia();

    TNcmController(const TNcmController&) = delete;
    TNcmController& operator=(const TNcmController&) = delete;

    // Whether the code may be used: "00" and a blank code always pass;
    // otherwise, with the table loaded, an unknown code or one whose
    // validity ended before today is refused, with its warning when Mostrar.
    // The start of validity and the length are not checked here.
    bool FValidaNcm(const QString& Ncm, bool Mostrar);
    // The row of that code as given, or nullptr.
    std::unique_ptr<TNcm> RetornarNcm(const QString& Ncm);
    bool TabelaNcmDisponivel();

private:
    TNcmController() = default;
    ~TNcmController() = default;
    friend struct std::default_delete<TNcmController>;
};
