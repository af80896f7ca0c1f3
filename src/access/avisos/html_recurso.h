#pragma once

#include <QString>
#include <optional>

// Addresses of the HTML documents the program carries inside itself:
// "res://" + the module's file name, then the resource type when one is
// given, then the resource's name, each part percent-encoded. The notice
// view opens the documents of the program's own module from such addresses.
class THTMLRecurso {
public:
    THTMLRecurso() = delete;

    // A resource named by text, or by number (below 65536).
    class TNome {
    public:
        TNome(const QString& Nome) : nome_(Nome) {}
        TNome(const char* Nome) : nome_(QString::fromUtf8(Nome)) {}
        TNome(int Numero) : numero_(Numero) {}
        const QString& Nome() const { return nome_; }
        std::optional<int> Numero() const { return numero_; }

    private:
        QString nome_;
        std::optional<int> numero_;
    };

    // The type of the HTML documents.
    static constexpr int RT_HTML = 23;

    // Every character other than "-", ".", digits, letters A-Z/a-z and "_"
    // becomes "%" and its Windows-1252 code as two upper-case hex digits.
    static QString FCodificaURL(const QString& Texto);
    // "#" + the number for a resource given by number; a name unchanged.
    static QString FNomeRecurso(const TNome& Recurso);
    // The address of the resource of the module file. The file name and the
    // resource's name must be given (raises otherwise).
    static QString FURLRecurso(const QString& ArquivoModulo, const TNome& Nome,
                               const std::optional<TNome>& Tipo = std::nullopt);
    // The same for the program's own module.
    static QString FURLRecursoModulo(const TNome& Nome, const std::optional<TNome>& Tipo = std::nullopt);
    // The program's own module file, as its addresses carry it.
    static QString ArquivoModulo();
    // The name of a resource of the program's own module that the address
    // points at (of the HTML type, or of no type); empty when the address
    // is no such resource.
    static QString RecursoDoModulo(const QString& Endereco);
};
