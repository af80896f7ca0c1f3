#pragma once

#include <QByteArray>
#include <QString>

// Where a port name of a text report ("LPT1", "COM1", a printer share, any
// text) sends its bytes on this workstation. The mapping is kept per
// workstation in "Impressoras.ini" in the program folder, section [Portas],
// one key per port name (compared without case):
//
//   [Portas]
//   LPT1=dispositivo:/dev/usb/lp0
//   COM1=cups:Termica
//   \\servidor\matricial=arquivo:/home/loja/saida.prn
//
// A name that is not mapped, and the empty name, go to the default CUPS
// printer. CUPS queues receive the bytes raw through `lp`, run without a
// shell.
struct TDestinoSaida {
    enum Tipo {
        Dispositivo,  // a device file, written directly
        FilaCups,     // a CUPS queue (empty alvo: the default printer)
        Arquivo,      // a plain file, created or emptied
    };
    Tipo tipo = FilaCups;
    QString alvo;

    bool operator==(const TDestinoSaida&) const = default;
};

namespace destinoSaida {

// Full path of the mapping file ("Impressoras.ini" in the program folder).
QString arquivoMapa();

// The target of a port name.
TDestinoSaida resolver(const QString& Porta);

// Name of the default printer of the workstation (empty when there is none).
QString impressoraPadrao();

// Sends the bytes raw to a CUPS queue: `lp [-d Fila] -o raw`, the bytes on
// standard input; `lp` is looked up on PATH. False with the reason in Erro
// when lp cannot be started, fails or does not end in time.
bool enviarCups(const QString& Fila, const QByteArray& Dados, QString* Erro = nullptr);

// Delivers a finished file to the target: copied byte for byte to a device
// or plain file, submitted to a CUPS queue. The file itself is left alone.
bool entregarArquivo(const QString& Arquivo, const TDestinoSaida& Destino, QString* Erro = nullptr);

}  // namespace destinoSaida
