#pragma once

#include <QString>
#include <QStringList>

class TPedidoiVeiculo;

// The vehicle data of an invoice item as the vehicle dialog edits them: the
// entries of its lists, the position a stored code selects, the checks of
// every field and the record written back. The fields are plain values: an
// edit's text, a list's position (-1 for nothing selected).
namespace dadosVeiculo {

struct TCamposVeiculo {
    int TipoOperacao = -1;
    QString Chassi, Cor, DescCor, Potencia, Cilindradas, PesoLiquido, PesoBruto, Serie;
    int TipoCombustivel = -1;
    QString NumeroMotor, CapMaximaTracao, DistEntreEixos, AnoModeloFabricacao, AnoFabricacao, TipoPintura;
    int TipoVeiculo = -1, EspecieVeiculo = -1, CondicaoVIN = -1, CondicaoVeiculo = -1;
    QString CodMarcaModelo;
    int CodigoCor = -1;
    QString Lotacao;
    int Restricao = -1;
    QString InfoAdicProduto;
};

// The entries of each list, in list order.
const QStringList& TiposOperacao();
const QStringList& Combustiveis();
const QStringList& TiposVeiculo();
const QStringList& Especies();
const QStringList& CondicoesVIN();
const QStringList& CondicoesVeiculo();
const QStringList& CoresDenatran();
const QStringList& Restricoes();

// The position of a vehicle-type code in its list; -1 for a code the list
// does not hold.
int FIndiceTipoVeiculo(const QString& Codigo);

// The fields showing a stored record.
TCamposVeiculo Carrega(const TPedidoiVeiculo& Veiculo);
// The record written from the fields.
void Grava(const TCamposVeiculo& Campos, TPedidoiVeiculo& Veiculo);

// A refused field: the control's name and the warning; empty when it passes.
struct TRecusa {
    QString Controle;
    QString Mensagem;
    bool vazia() const { return Mensagem.isEmpty(); }
};
// The check of one control.
TRecusa VerificaCampo(const QString& Controle, const TCamposVeiculo& Campos);
// Every control in the order OK checks them; the first refusal.
const QStringList& OrdemVerificacao();
TRecusa Verifica(const TCamposVeiculo& Campos);

// The default additional product text.
QString InfoAdicionalPadrao(const TCamposVeiculo& Campos);
// "Restam " + what is left of 500 + "/500 caracteres", line breaks not
// counted.
QString Contador(const QString& Texto);
// Whether anything but the measures is filled in.
bool DadosPreenchidos(const TCamposVeiculo& Campos);

}  // namespace dadosVeiculo
