#pragma once

#include "platform/planilha.h"

#include <QString>

class TDatabase;

// What the import shows while it runs: the status text and a progress bar.
class IProgressoImportacao {
public:
    virtual ~IProgressoImportacao() = default;
    virtual void Status(const QString& Texto) = 0;
    virtual void Maximo(int Valor) = 0;
    virtual void Posicao(int Valor) = 0;
};

// The import of the official IBGE municipality list (a workbook with the
// header "CoMunicipio", "NoMunicipio", "CoCep" in A1 to C1) into MUNICIPIOS
// and CIDADES. A row with a two-digit code names the state of the rows that
// follow; a seven-digit code is a municipality of that state, added to both
// tables (a new city code each) unless MUNICIPIOS already has it under the
// same name, state and code; the row of that name and state under another
// code gives way to it. The work is committed every 500 rows, so a long list
// survives a failure late in the file up to the last commit; a failure rolls
// back what is open and is reported with its row. The user hears of every
// failure (and is asked about a code of another length) through the message
// boxes; nothing is raised.
class TImportaMunicipios {
public:
    // Banco: the main window's database (not owned); Abrir: the workbook
    // reader.
    TImportaMunicipios(TDatabase* Banco, planilha::Abridor Abrir, IProgressoImportacao& Progresso);

    void Importar(const QString& Caminho);

    // The state abbreviation of an IBGE federation-unit code ("31" gives
    // "MG"); empty for any other text.
    static QString SiglaDoCodigoUF(const QString& Codigo);

private:
    void importarLinhas(IPlanilha& Planilha, int& Linha);

    TDatabase* banco_;
    planilha::Abridor abrir_;
    IProgressoImportacao& progresso_;
};
