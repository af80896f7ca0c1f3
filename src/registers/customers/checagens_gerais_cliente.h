#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QChar>
#include <QString>

class IPortaCadClie;
class IVisaoCadClie;
class TCustomConnection;
struct TEstadoCadClie;

// The customer register's general checks, not about addresses or taxes:
// credit limit, phone (with the search by phone of the consultation),
// fantasy name present, country, foreign document, the file characters
// of the free-text fields and the keys each field accepts. Each check
// answers true when its field is acceptable; false after it has shown its
// message, brought the field's tab forward and focused the field. Works on
// the form's view, its shared state and the caller's connection (none
// owned).
class TChecagensGeraisCliente {
public:
    // BuscaPorFone is the consultation's search-by-phone option (F7 in
    // consultation), kept with the other find-by switches by the field
    // checks.
    TChecagensGeraisCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                            TCustomConnection* Conexao, bool& BuscaPorFone);

    bool FValidaLimiteCredito();
    bool FValidaTelefone();
    bool FValidaNomeFantasiaObrigatorio();
    // Run only while NF-e/NFS-e is in use (the country fields are shown then).
    bool FValidaPais();
    bool FValidaDocEstrangeiro();
    // The foreign document left with Enter and accepted: on to the status
    // code of "Complementares".
    void DocEstrangeiroExit();
    bool FValidaContato();
    bool FValidaNomeFantasia();

    // The key typed into a field as the field accepts it: the same key,
    // another (lower-case person type made upper case) or the null
    // character when it is dropped. Control is the field's object name.
    // A double quote, apostrophe, "<" or ">" typed into a free-text field
    // shows the information FCaractereInvalidoXML.
    static QChar FFiltraTecla(const QString& Controle, QChar Tecla, bool Ctrl = false);
    static QString FCaractereInvalidoXML();
    // The customer code's key-up with Ctrl+V: the clipboard's text goes into
    // the code only when it all converts to an integer; else the message
    // and the focus back on the code.
    void CodClienteColar(const QString& Clipboard);

private:
    bool recusa(const QString& Controle, const QString& Aba);
    bool caracteresArquivo(const QString& Controle, const QString& Rotulo, const QString& Aba);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaCadClie& porta_;
    TConsultasClientes consultas_;
    TCustomConnection* conexao_;
    bool& buscaPorFone_;
};
