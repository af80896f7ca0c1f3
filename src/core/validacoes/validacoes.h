#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TCustomConnection;

// The checks that entry screens run before they accept a field or a
// document. A check that fails tells the user (warning, OK button), puts the
// focus back on the control given and answers false; the caller just stops.
// The screen hands in what its controls hold (text, value, enabled) and
// receives the text to write back where a check rewrites it; showing the
// tab page of the control is the screen's part.

// Required field. A disabled control passes; with VerificaFoco the check is
// skipped while the other control (a cancel button being pressed) has the
// focus: OutroTemFoco tells whether it has.
bool FCampoPreenchido(const QString& Texto, bool Habilitado, bool VerificaFoco, bool OutroTemFoco,
                      const QString& Rotulo, QWidget* Controle = nullptr);

// A value above zero. A disabled edit passes.
bool FValorPositivo(double Valor, bool Habilitado, const QString& Rotulo, QWidget* Edit = nullptr);

// A date typed in a "  /  /    " masked edit: completed (FCompletaData) and
// written back as dd/mm/yyyy; an invalid text is cleared. A disabled edit passes.
bool FValidaData(QString& Texto, bool Habilitado, const QString& Rotulo, bool PermiteVazio,
                 QWidget* Edit = nullptr);

// A period typed in two masked edits, checked from the exit of one of them
// (Qual "Ini" or "Fim"): both texts are completed and written back; the edit
// named by Qual must hold a date and keep the period in order. Passes unless
// both edits are enabled.
bool FValidaPeriodo(QString& TextoIni, QString& TextoFim, bool HabilitadoIni, bool HabilitadoFim,
                    const QString& RotuloIni, const QString& RotuloFim, const QString& Qual,
                    QWidget* EditIni = nullptr, QWidget* EditFim = nullptr);

// The customer row the customer and credit checks look at (CLIENTE).
struct TClienteValidacao {
    QString Nome;
    QString CliBloqueado;   // "S" blocked
    QString Ativo;          // "N" inactive
    double LimiteCredito = 0;  // 0: no limit
    QDate Dt_ValCad;        // registration valid until; null: no limit
};

// Finds the customer of an 8-digit code (the caller's query by CodCliente).
using TBuscaCliente = std::function<std::optional<TClienteValidacao>(const QString& CodCliente)>;

// Name of the last customer accepted by the customer checks.
QString NomeClienteValidado();
void DefinirNomeClienteValidado(const QString& Nome);

// A customer code typed by hand: padded to 8 and written back, then looked
// up. A blocked (unless IgnoraBloqueado) or inactive (unless IgnoraInativo)
// customer is refused by clearing the code, and the answer is still true.
bool FValidaCliente(QString& Codigo, bool Habilitado, const TBuscaCliente& Busca, bool IgnoraBloqueado,
                    bool IgnoraInativo, QWidget* Edit = nullptr);

// As FValidaCliente, but a refused customer answers false.
bool FClienteApto(QString& Codigo, const TBuscaCliente& Busca, bool VerificaBloqueado, QWidget* Edit = nullptr);

// A seller code typed by hand: padded to 4 and written back; Existe tells
// whether the sellers' list holds it.
bool FValidaVendedor(QString& Codigo, bool Habilitado, const std::function<bool(const QString&)>& Existe,
                     QWidget* Edit = nullptr);

// One open receivable of the customer (DOCUREC, situations 1, 3 and 5, in
// the branches that count).
struct TTituloAberto {
    QDate Dt_Vencimento;
    double ValorDocto = 0;
    double ValorDesc = 0;
    double ValorPago = 0;
    double ValorDevol = 0;
    QString CodMoeda;
};

// The customer's open receivables (situations 1 open, 3 partly settled, 5 in
// protest) in the branches from CodEmpresaInicial to CodEmpresaFinal (the
// first and the last branch that count), read on either kind of connection.
// The customer is the first 8 characters of the typed code.
QList<TTituloAberto> FTitulosAbertosCliente(TCustomConnection* Conexao, const QString& CodEmpresaInicial,
                                            const QString& CodEmpresaFinal, const QString& CodCliente);

// Converts a value from a currency into the national currency "01" at a date.
using TConverteMoeda = std::function<double(double Valor, const QString& CodMoeda, const QDate& Data)>;

// Adds the open value of the titles to Saldo, converted into the national
// currency at their due dates. With VerificaVencidos a title due before the
// movement date sets TemVencido and ends the scan.
void PSaldoAbertoCliente(const QList<TTituloAberto>& Titulos, bool VerificaVencidos, bool& TemVencido,
                         double& Saldo, const QDate& DataMovimento, const TConverteMoeda& Converte);

// The credit situation of the customer before a sale on credit of Valor.
// BloqCliDebito is PARAREC.BloqCliDebito; Titulos the customer's open
// receivables. An empty or disabled code passes.
bool FVerificaCreditoCliente(QString& Codigo, bool Habilitado, const TClienteValidacao& Cliente,
                             const QList<TTituloAberto>& Titulos, const QString& BloqCliDebito, double Valor,
                             const QDate& DataMovimento, const TConverteMoeda& Converte, QWidget* Edit = nullptr);

// CPF (TipoPessoa other than "J") or CNPJ ("J") check digits. The number
// must be written as its digits alone (11 or 14); a text of one repeated
// character is refused.
bool FValidaCPFCNPJ(const QString& Documento, const QString& TipoPessoa);

// Modulus-11 check digit of the digits (trimmed; weights 2 to 9 from the
// right, repeating), as text: "0" for a remainder of 0 or 1. Empty when a
// character is not a digit.
QString FDigitoModulo11(const QString& Digitos);
