#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

enum TTipoTexto { ttMaiuscula = 0, ttMinuscula = 1 };

// An amount written out in Portuguese words ("valor por extenso") for
// receipts, promissory notes, bank slips and invoice printouts. The text is
// kept up to date whenever the amount or a setting changes, and copied into
// the associated label when there is one.
class TVlrExtenso : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Valor READ Valor WRITE setValor)
    Q_PROPERTY(QString MoedaNoSingular READ MoedaNoSingular WRITE setMoedaNoSingular)
    Q_PROPERTY(QString MoedaNoPlural READ MoedaNoPlural WRITE setMoedaNoPlural)
    Q_PROPERTY(QObject* LabelAssociado READ LabelAssociado WRITE setLabelAssociado)
    Q_PROPERTY(TTipoTexto TipoDoTexto READ TipoDoTexto WRITE setTipoDoTexto)

public:
    explicit TVlrExtenso(QObject* parent = nullptr);

    double Valor() const { return valor_; }
    // A negative amount is refused and the old amount and text stay.
    void setValor(double valor);

    const QString& MoedaNoSingular() const { return moedaNoSingular_; }
    void setMoedaNoSingular(const QString& moeda);
    const QString& MoedaNoPlural() const { return moedaNoPlural_; }
    void setMoedaNoPlural(const QString& moeda);

    // Any object with a "text" property (a QLabel on the forms); forgotten
    // when it is destroyed.
    QObject* LabelAssociado() const { return label_; }
    void setLabelAssociado(QObject* label);

    TTipoTexto TipoDoTexto() const { return tipoDoTexto_; }
    void setTipoDoTexto(TTipoTexto tipo);

    const QString& Texto() const { return texto_; }

    // Words of 0 to 999, upper case; 0 gives nothing.
    static QString ExtensoGrupo(int n);

private:
    QString CalcularExtenso() const;
    void atualizar();

    double valor_ = 0;
    QString moedaNoSingular_ = QStringLiteral("Real");
    QString moedaNoPlural_ = QStringLiteral("Reais");
    QPointer<QObject> label_;
    TTipoTexto tipoDoTexto_ = ttMaiuscula;
    QString texto_;
};
