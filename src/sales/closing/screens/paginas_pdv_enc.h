#pragma once

class QWidget;
class TFPDVEnc;

// The optional pages of the closing screen, each built in its own file
// with its widgets registered by name and its handlers wired to the
// engine's topic class.
namespace paginasPDVEnc {
QWidget* Cheque(TFPDVEnc& Tela);
QWidget* Receber(TFPDVEnc& Tela);
QWidget* Convenio(TFPDVEnc& Tela);
QWidget* Deposito(TFPDVEnc& Tela);
QWidget* Proposta(TFPDVEnc& Tela);
QWidget* Financiamento(TFPDVEnc& Tela);
}  // namespace paginasPDVEnc
