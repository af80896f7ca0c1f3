#include "refdata/filiais/filiais.h"

#include "core/texto/conversao_texto.h"

TFiliais::TFiliais() : cidade_(std::make_unique<TCidades>()), uf_(std::make_unique<TEstados>()) {}

TFiliais::~TFiliais() = default;

void TFiliais::SetTextoINDEXIGIBILIDADEISS(const QString& Texto)
{
    indExigibilidadeIss_ = conversaoTexto::lerInteiro(Texto).value_or(0);
}

void TFiliais::SetTextoINDINCENTIVOFISCAL(const QString& Texto)
{
    indIncentivoFiscal_ = conversaoTexto::lerInteiro(Texto).value_or(0);
}
