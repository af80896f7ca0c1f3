#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the "Consulta de Cheques - TEF Dedicado" form: its fields in
// tab order with their widths, the zeros a field is filled with when it is
// left, and the answer the card library receives.
namespace consultaChequeTef {

struct TCampo {
    QString Nome;
    QString Rotulo;
    int Largura;
};
// Compensacao, Banco, Agencia, C1, ContaCorrente, C2, NumeroCheque, C3.
const QList<TCampo>& Campos();

// Texto trimmed and "0" prepended up to Largura; a longer text is not cut.
QString FPreencheZeros(const QString& Texto, int Largura);

// "0:" followed by the fields' texts as they stand, in the order of Campos.
QString Resposta(const QStringList& Textos);

}  // namespace consultaChequeTef
