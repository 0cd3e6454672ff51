#pragma once
// Exercise 1: sentences about pictures.
#include "exercises/registry.h"
#include "exercises/sentences/sentences_session.h"
#include "shell/frame.h"

#include <memory>

class AnswerBox;
class ClickablePicture;
class QFrame;
class QLabel;
class QPushButton;

class h02d1 : public Form {
    Q_OBJECT
public:
    h02d1(FormId id, std::shared_ptr<const lesson::Exercise> exercise);
    // The standard How-to message, built at the click from the texts of that moment.
    static QString howToText();
    void Form_Load() override;
    ExerciseFrame* exerciseFrame() override { return &frame; }

    ExerciseFrame frame;
    QPushButton* Comenzar;  // Start, later Restart
    QPushButton* Cerrar;    // Close
    QPushButton* Solución;
    QPushButton* Command6;  // go to 1: this window
    QPushButton* Command1;  // go to 2/a
    QPushButton* Command2;  // go to 2/b
    QPushButton* Command3;  // go to 3
    QPushButton* Command4;  // go to 4
    QPushButton* Command5;  // Char

    QPushButton* Siguiente;    // Next
    QPushButton* Modelo;       // Example
    QPushButton* Plusd1;       // Plus: the extended variant
    QLabel* Label1;            // the solution
    QLabel* Label2;            // the Plus prompt
    QLabel* Label4;            // heading
    QLabel* Label5;            // variant note
    QFrame* Picture1;          // frames the scene
    ClickablePicture* Image1;  // the scene; pressed, it shows the nouns
    AnswerBox* Text1;

private:
    std::shared_ptr<const lesson::Exercise> exercise_;  // what the window shows; outlives it

public:
    SentenceSession session;

    void Comenzar_Click();
    void Siguiente_Click();
    void Solución_Click();
    void Modelo_Click();
    void Plusd1_Click();
    void Image1_Click();
    void Text1_Change();

    void DrawFirstItem();
    void DrawNextItem();
    void Change();
    void CollapseSpaces(const QString& pattern);
    void Upper();
    void pontok();

private:
    // Shows the drawn item's picture and sentence; stops when there is no such picture.
    void showDrawnItem();
    bool loadPicture(const lesson::SentenceItem& item);
    void clearPicture();
};
